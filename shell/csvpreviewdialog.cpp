// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvpreviewdialog.h"

#include "controls/windowsetup.h"
#include "interop/csvchoices.h"
#include "state/appstate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Each item shows its label and carries its value as data; dialect() reads the data back, so a
// label can be reworded or translated freely.
void fill(QComboBox* box, const QList<interop::CsvChoices::Choice>& choices,
          const QString& current) {
    for (const interop::CsvChoices::Choice& choice : choices)
        box->addItem(choice.label, choice.value);
    // MatchFixedString ignores case, so a guessed "utf-8" selects a listed "UTF-8" instead of
    // being added a second time.
    int index = box->findData(current, Qt::UserRole, Qt::MatchFixedString);
    if (index < 0) {
        // A set the detector named that the list lacks stays choosable.
        box->addItem(current, current);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

} // namespace

// The dialog keeps its own copies of the sample and the guess, because showRows() reads the sample
// anew whenever either box changes.
CsvPreviewDialog::CsvPreviewDialog(const QByteArray& sample, const interop::CsvGuess& guess,
                                   QWidget* parent)
    : QDialog(parent), m_sample(sample), m_guess(guess), m_encoding(new QComboBox(this)),
      m_separator(new QComboBox(this)), m_rows(new QTableWidget(this)) {
    setObjectName(QStringLiteral("CsvPreviewDialog"));
    setWindowTitle(tr("Import CSV"));
    auto* question = new QLabel(
        tr("How this file was saved cannot be told for sure. Choose its encoding and separator "
           "so that the names below read right."),
        this);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    fill(m_encoding, interop::CsvChoices::encodings(), guess.dialect.encoding);
    fill(m_separator, interop::CsvChoices::separators(), guess.dialect.separator);
    m_encoding->setAccessibleName(tr("Encoding"));
    m_separator->setAccessibleName(tr("Separator"));
    auto* choices = new QFormLayout;
    choices->addRow(tr("&Encoding:"), m_encoding);
    choices->addRow(tr("&Separator:"), m_separator);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setAccessibleName(tr("The first rows"));
    m_rows->verticalHeader()->setVisible(false);
    m_rows->setMinimumSize(560, 200);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(choices);
    layout->addWidget(m_rows);
    layout->addWidget(buttons);
    // Connected only once both boxes are filled: the first item added to an empty box becomes
    // current and signals it, and showRows() would then read a separator box that has no items
    // yet. The first preview is therefore asked for by hand below.
    connect(m_encoding, &QComboBox::currentIndexChanged, this, &CsvPreviewDialog::showRows);
    connect(m_separator, &QComboBox::currentIndexChanged, this, &CsvPreviewDialog::showRows);
    showRows();
    setUpWindow(this, {.topLeftTwips = {1000, 1000}, .relativeTo = parent, .resizable = true});
}

interop::CsvDialect CsvPreviewDialog::dialect() const {
    // at(0) needs a separator that is not empty; fill() always leaves an item selected, so there
    // is data to read.
    return {m_encoding->currentData().toString(), m_separator->currentData().toString().at(0)};
}

void CsvPreviewDialog::showRows() {
    // Only the dialect is replaced; whatever else the guess holds stays as detected.
    interop::CsvGuess shown = m_guess;
    shown.dialect = dialect();
    // One row more than previewRows, as the first becomes the header: 9 are asked for to show 8.
    const QList<QStringList> rows = interop::CsvSniffer::rows(m_sample, shown, previewRows + 1);
    // value(0) gives an empty list when there are no rows, which leaves the table without columns.
    const QStringList header = rows.value(0);
    m_rows->clear();
    m_rows->setColumnCount(int(header.size()));
    // With no rows the size less one is -1, which is raised to 0.
    m_rows->setRowCount(int(std::max<qsizetype>(rows.size() - 1, 0)));
    // Table items show plain text: nothing a file holds is read as markup.
    m_rows->setHorizontalHeaderLabels(header);
    // Sample row 1 lands in table row 0. Cells beyond the header's width are dropped, and a
    // shorter row leaves its last cells empty: under 3 headings, a row of 5 shows 3.
    for (qsizetype r = 1; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size() && c < header.size(); ++c)
            m_rows->setItem(int(r - 1), int(c), new QTableWidgetItem(rows[r][c]));
}
