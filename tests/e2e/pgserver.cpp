// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A private PostgreSQL server for a road on the real program: prints the name of a phone book
// on it (not yet made), then stops or starts the server on the lines "stop" and "start" read
// from its input, answering each with "stopped"/"started" or "failed: REASON". The server and
// its folder go when the input ends.
#include "pgcluster.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream in(stdin);
    testsupport::PgCluster cluster;
    if (!cluster.ok() || !cluster.createDatabase(QStringLiteral("office"))) {
        out << "failed: " << cluster.failure() << Qt::endl;
        return 1;
    }
    out << cluster.uri(QStringLiteral("office"), QStringLiteral("road")) << Qt::endl;
    for (QString line; in.readLineInto(&line);) {
        const bool stopping = line == QLatin1String("stop");
        if (!stopping && line != QLatin1String("start"))
            out << "failed: stop or start" << Qt::endl;
        else if (stopping ? cluster.stop() : cluster.start())
            out << (stopping ? "stopped" : "started") << Qt::endl;
        else
            out << "failed: " << cluster.failure() << Qt::endl;
    }
    return 0;
}
