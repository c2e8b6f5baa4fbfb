// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMessageAuthenticationCode>
#include <QtGlobal>
#include <memory>

namespace engine {

// Proof that what the engine keeps derived in a file (its search index's marker, its stored
// order and letters) is the work of this user's own engine, at one change counter: a MAC keyed
// by a secret that only this user's engine holds. A file may come from anyone, and anyone can
// write a change counter and a number beside it; nobody without the secret can write a seal
// that holds.
//
// The secret is 32 random bytes in the user's data directory (zelbo-directory/engine-secret,
// mode 0600), made once, atomically, by the first engine that needs it; one that others may
// read is replaced. Where it cannot be made, the process makes one of its own: nothing it
// stores then holds past its end, which costs a rebuild and is never wrong.
class OriginSeal {
public:
    // `purpose` keeps a seal of one structure from standing for another's.
    explicit OriginSeal(QByteArrayView purpose);

    OriginSeal& add(QByteArrayView bytes);
    OriginSeal& add(qint64 number);
    // The seal, as text for zd_properties.
    QByteArray text();

    // Whether `stored` is the seal of what was added; it takes the same time however many of
    // its bytes are right.
    bool matches(const QByteArray& stored);

private:
    std::unique_ptr<QMessageAuthenticationCode> m_mac; // held so that a seal can be returned
};

} // namespace engine
