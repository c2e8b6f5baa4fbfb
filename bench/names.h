// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

// A seeded generator of realistic phone-book entries: Greek and Latin last and first names,
// Greek telephone numbers that are unique within one generator's run, and now and then an
// address and an e-mail address. The same seed gives the same entries on every platform.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>
#include <vector>

namespace benchdata {

// Produces phone-book entries one call at a time: next() takes a serial, draws the script, sex,
// names and optional fields from one seeded engine, and derives the telephone number from the
// serial alone. The word lists are split once, at static initialisation, and shared by all
// generators, while the engine and the serial belong to each generator. Because each draw advances
// the same engine, the order and number of draws are part of the output: an added, removed or
// moved draw changes the entries that follow for a given seed.
struct Entry {
    QString lastName;
    QString firstName;
    QString telephone;
    QString address; // empty: none
    QString email;   // empty: none
};

class EntryGenerator {
public:
    // The serial starts at 0 whatever the seed, so two generators give the same telephone numbers
    // in the same order, even where their names differ.
    explicit EntryGenerator(std::uint64_t seed) : m_random(seed) {}

    Entry next() {
        const std::uint64_t serial = m_serial++;
        Entry e;
        // pick(10) gives 0 to 9 and seven of those values pass, so about 70% of the entries are
        // Greek.
        const bool greek = pick(10) < 7;
        // Drawn for Latin entries too, which do not use it; both branches below then draw twice,
        // so either kind of entry has used four draws by the time the telephone is set.
        const bool female = pick(2) == 0;
        if (greek) {
            // The pair is picked whole, so that the surname's form and the first name agree in
            // gender.
            const auto& surname = greekLastNames[pick(greekLastNames.size())];
            e.lastName = female ? surname.female : surname.male;
            e.firstName = female ? one(greekFemaleFirstNames) : one(greekMaleFirstNames);
        } else {
            e.lastName = one(latinLastNames);
            e.firstName = one(latinFirstNames);
        }
        e.telephone = telephone(serial);
        // About one entry in three gets an address. The chained calls draw the street first and
        // then a house number from 1 to 180; an entry without an address makes neither draw.
        if (pick(3) == 0)
            e.address = QStringLiteral("%1 %2").arg(one(streets)).arg(1 + pick(180));
        if (pick(4) == 0)
            e.email = QStringLiteral("user%1@example.gr").arg(serial);
        return e;
    }

    // Distinct serials give distinct numbers (below 10^8 serials): the serial goes through
    // a bijection of the eight digits after the mobile prefix.
    static QString telephone(std::uint64_t serial) {
        // The multiplier 48271 ends in 1, so it shares no factor with 10^8, and that is what makes
        // the mapping a bijection. Another multiplier must also be odd and not end in 5, or
        // numbers repeat early.
        constexpr std::uint64_t range = 100'000'000;
        // Serial 0 gives 12345679 and serial 1 gives 12393950.
        const std::uint64_t digits = (serial * 48'271 + 12'345'679) % range;
        // Padding with zeros to eight digits keeps the slices below at one, three and four digits:
        // 12345679 becomes "691 234 5679".
        const QString d = QStringLiteral("%1").arg(digits, 8, 10, QLatin1Char('0'));
        return QStringLiteral("69%1 %2 %3").arg(d.left(1), d.mid(1, 3), d.mid(4));
    }

private:
    struct GreekSurname {
        QString male;
        QString female;
    };

    // Splits at each single space and keeps empty parts, so a doubled or trailing space in a list
    // would add an empty name. Every piece of a list but its last must therefore end in one space.
    static QStringList words(const QString& text) { return text.split(QLatin1Char(' ')); }
    // "male:female" pairs
    static std::vector<GreekSurname> surnames(const QString& text) {
        std::vector<GreekSurname> list;
        for (const QString& pair : words(text)) {
            // Each word needs its colon, since both forms are read by index; a surname that does
            // not change is written twice.
            const QStringList forms = pair.split(QLatin1Char(':'));
            list.push_back({forms[0], forms[1]});
        }
        return list;
    }

    // Plain modulo keeps the sequence identical across standard libraries, whose
    // distributions differ; the bias is negligible for lists this short.
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(m_random() % n); }
    // Returns a reference into the list, which must not be empty: its size is the divisor in
    // pick().
    const QString& one(const QStringList& list) { return list[pick(list.size())]; }

    // The length of a list is the modulus of its draws, so adding or removing a name changes the
    // entries that a seed gives.
    static inline const std::vector<GreekSurname> greekLastNames = surnames(QStringLiteral(
        "Παπαδόπουλος:Παπαδοπούλου Παπαγεωργίου:Παπαγεωργίου Οικονόμου:Οικονόμου "
        "Γεωργίου:Γεωργίου Νικολάου:Νικολάου Ιωάννου:Ιωάννου Κωνσταντίνου:Κωνσταντίνου "
        "Δημητρίου:Δημητρίου Παπαδάκης:Παπαδάκη Βασιλείου:Βασιλείου "
        "Αθανασίου:Αθανασίου "
        "Χριστοδούλου:Χριστοδούλου Μακρής:Μακρή Αντωνίου:Αντωνίου "
        "Καραγιάννης:Καραγιάννη "
        "Πετρόπουλος:Πετροπούλου Σταματόπουλος:Σταματοπούλου Αλεξίου:Αλεξίου "
        "Μιχαηλίδης:Μιχαηλίδου Ζαχαρίου:Ζαχαρίου Κατσαρός:Κατσαρού "
        "Σπυρόπουλος:Σπυροπούλου "
        "Τσολάκης:Τσολάκη Ξενάκης:Ξενάκη Λαμπράκης:Λαμπράκη Ευαγγέλου:Ευαγγέλου "
        "Θεοδωρίδης:Θεοδωρίδου Ψαρράς:Ψαρρά Ρήγας:Ρήγα Φωτίου:Φωτίου "
        "Χατζηδάκης:Χατζηδάκη "
        "Ηλιόπουλος:Ηλιοπούλου Βλάχος:Βλάχου Αγγελόπουλος:Αγγελοπούλου Δρόσος:Δρόσου "
        "Μαυρίδης:Μαυρίδου Καλογεράκης:Καλογεράκη Ζερβός:Ζερβού Ουζουνίδης:Ουζουνίδου "
        "Γκίκας:Γκίκα Μπαλτάς:Μπαλτά Ντόκος:Ντόκου Τζαννετάκης:Τζαννετάκη "
        "Αϊβαλιώτης:Αϊβαλιώτη Προΐσταμος:Προϊστάμου Σαρρής:Σαρρή Κοσμάς:Κοσμά"));
    static inline const QStringList greekMaleFirstNames =
        words(QStringLiteral("Γιώργος Δημήτρης Κωνσταντίνος Γιάννης Νίκος Παναγιώτης Βασίλης "
                             "Χρήστος Αθανάσιος Μιχάλης Ευάγγελος Σπύρος Αντώνης Θοδωρής Ηλίας "
                             "Στέλιος Άγγελος Φώτης Ξενοφών Ορέστης Λευτέρης Ζήσης"));
    static inline const QStringList greekFemaleFirstNames =
        words(QStringLiteral("Μαρία Ελένη Αικατερίνη Βασιλική Σοφία Αγγελική Γεωργία Δήμητρα "
                             "Κωνσταντίνα Ευαγγελία Ιωάννα Χριστίνα Ζωή Φωτεινή Ειρήνη Ξανθή "
                             "Ουρανία Θεοδώρα Παναγιώτα Ρένα Αναστασία Ευτυχία"));
    static inline const QStringList latinLastNames =
        words(QStringLiteral("Müller Schmidt García Fernández Rossi Bianchi Dubois Lefèvre Novák "
                             "Dvořák Kowalski Wiśniewski Nagy Kovács Jensen Søndergaard Öztürk "
                             "Smith Johnson Williams Brown O'Connor MacLeod Andersson Ångström "
                             "Núñez Gonçalves Popescu Ivanov Horvat Zelenka Quinn Young Ward"));
    static inline const QStringList latinFirstNames = words(
        QStringLiteral("Anna Hans José María Marco Giulia Pierre Amélie Jiří Zofia László "
                       "Mette Ayşe John Mary Seán Björn Inês Ioana Ivan Luka Chloé Noah Emma"));
    static inline const QStringList streets =
        words(QStringLiteral("Ερμού Σταδίου Πανεπιστημίου Ακαδημίας Πατησίων Αιόλου Τσιμισκή "
                             "Εγνατίας Κηφισίας Συγγρού Βασ.Σοφίας Αθηνάς"));

    // The C++ standard fixes this engine's output for a given seed.
    std::mt19937_64 m_random;
    std::uint64_t m_serial = 0;
};

} // namespace benchdata
