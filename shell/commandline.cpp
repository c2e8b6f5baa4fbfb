// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "engine/servername.h"
#include "interop/csvchoices.h"
#include "phonebook/bookname.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Qt's own options, which every Qt program takes and its application object reads itself:
// these alone, and these with a value (the next argument, or after "=").
const QStringList qtFlags{"reverse", "nograb", "dograb", "sync", "widgetcount"};
// A name listed here or in qtFlags cannot serve as an option of the program itself:
// withoutQtOptions would drop it before the parser sees it.
const QStringList qtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin",
    "style",    "stylesheet",         "display",       "name",
    "geometry", "qwindowgeometry",    "title",         "qwindowtitle",
    "icon",     "qwindowicon",        "session",       "dialogs"};

// The arguments with Qt's own options left out, for the parser of ours.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After "--" everything is a name, even if it begins with a dash. The marker itself is
        // kept, because the parser needs it to read the rest the same way.
        if (argument == QLatin1String("--")) {
            ours << arguments.mid(i);
            break;
        }
        // The first argument is the program's own name, which the parser expects in that place and
        // skips.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            ours << argument;
            continue;
        }
        // One dash or two are taken alike, so "-platform" and "--platform" both match. A lone "-",
        // which stands for standard input or output, becomes an empty option name here, matches
        // neither list and is kept.
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        // Without "=", equals is -1 and left(-1) gives the whole option; "style=fusion" is cut to
        // "style".
        if (qtOptionsWithValue.contains(option.left(equals))) {
            // With "-style fusion" the value is the next argument and is skipped too; with
            // "-style=fusion" it is already gone with the option.
            i += equals < 0 ? 1 : 0;
            continue;
        }
        if (!qtFlags.contains(option))
            ours << argument;
    }
    return ours;
}

// The program as the user calls it, without the directory it was started from.
QString programName() {
    return QFileInfo(QCoreApplication::arguments().value(0)).fileName();
}

} // namespace

// An option with a value name, such as --create or --format, takes the value that follows it.
// --import, --export and --copy are mere switches: their BOOK, FILE, SOURCE and TARGET arrive as
// positional arguments and are counted in interopCommand and copyCommand.
CommandLine::CommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit.")),
      m_version(QStringLiteral("version"), tr("Show the program's version and exit.")),
      m_create(QStringLiteral("create"),
               tr("Make the new, empty phone book BOOK (a file, or a server's connection name) "
                  "and exit; one that exists is left alone."),
               tr("BOOK")),
      m_import(QStringLiteral("import"), tr("Add the contacts of FILE to the phone book BOOK.")),
      m_export(QStringLiteral("export"), tr("Write the entries of the phone book BOOK to FILE.")),
      m_copy(QStringLiteral("copy"),
             tr("Make the new phone book TARGET with every entry of the phone book SOURCE (a file "
                "or a postgresql:// or service= name, each).")),
      m_format(QStringLiteral("format"),
               tr("The format of FILE: vcard (3.0), vcard4 or csv; by default its extension says "
                  "(.vcf, .csv)."),
               tr("format")),
      m_encoding(QStringLiteral("encoding"),
                 tr("The character set of a CSV FILE: UTF-8, UTF-16LE, UTF-16BE, windows-1253, "
                    "ISO-8859-7, windows-1252 or another that ICU knows; an import finds it "
                    "from the file by default, an export writes UTF-8."),
                 tr("set")),
      m_separator(QStringLiteral("separator"),
                  tr("What separates the values of a CSV FILE: comma, semicolon or tab; an "
                     "import finds it from the header row by default, an export writes commas."),
                  tr("separator")),
      m_force(QStringLiteral("force"),
              tr("Let --export replace FILE when it exists (never the phone book itself, nor "
                 "anything but a plain file).")) {
    // An option left out of this list is unknown to the parser, which then refuses the whole
    // command line.
    for (const QCommandLineOption* option :
         {&m_help, &m_version, &m_create, &m_import, &m_export, &m_copy, &m_format, &m_encoding,
          &m_separator, &m_force})
        m_parser.addOption(*option);
    // This serves the help text only; the parser does not limit the number of names, so parse()
    // counts them.
    m_parser.addPositionalArgument(tr("file"), tr("A phone book to open at start."), tr("[file]"));
}

// Turns the arguments into one Request: an exit code with text to print, a copy, create or interop
// command, or the file to open at start. The modes are tried in a fixed order and the first that
// is set decides, so each later check can rely on the earlier options being absent.
CommandLine::Request CommandLine::parse(const QStringList& arguments) {
    // The headless modes under the usage line the parser writes for the window's, with the
    // program named as there.
    m_parser.setApplicationDescription(
        tr("  or:  %1 --import|--export BOOK FILE [--format vcard|vcard4|csv] [--encoding SET] "
           "[--separator comma|semicolon|tab] [--force]\n"
           "  or:  %1 --copy SOURCE TARGET\n"
           "  or:  %1 --create BOOK\n"
           "Import, export, copy and create need no display and run beside an open window; FILE "
           "\"-\" is standard input or output. A BOOK that begins with postgresql://, "
           "postgres:// or service= is a phone book on a PostgreSQL server.\n\n")
            .arg(programName()) +
        tr("Keep telephone directories of names, numbers and addresses."));
    Request request;
    // Fills the request captured by reference and returns a copy of it, so that each refusal below
    // is a single return statement.
    const auto usageFault = [&](const QString& problem) {
        request.exitCode = usageError;
        request.errors = problem + QLatin1Char('\n') +
                         tr("Try \"%1 --help\" for more information.").arg(programName()) +
                         QLatin1Char('\n');
        return request;
    };
    // QCommandLineParser::parse() only reports a fault, whereas process() would print it and end
    // the program by itself.
    if (!m_parser.parse(withoutQtOptions(arguments)))
        return usageFault(m_parser.errorText());
    // Help wins over version and over every mode, but only on a command line that the parser
    // accepts: an unknown option beside --help is still a usage error.
    if (m_parser.isSet(m_help)) {
        request.exitCode = 0;
        request.output = helpText();
        return request;
    }
    if (m_parser.isSet(m_version)) {
        request.exitCode = 0;
        request.output = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return request;
    }
    // Copy comes before create and import, so that a mix such as "--copy --create" gets copy's
    // message, which names all the options it excludes.
    if (m_parser.isSet(m_copy)) {
        QString problem;
        request.copy = copyCommand(&problem);
        return request.copy ? request : usageFault(problem);
    }
    if (m_parser.isSet(m_create)) {
        // BOOK is the value of the option itself, so any positional argument is one too many:
        // "--create a b" leaves "b" over and is refused.
        if (isAnySet({&m_import, &m_export, &m_format, &m_encoding, &m_separator, &m_force}) ||
            !m_parser.positionalArguments().isEmpty())
            return usageFault(tr("--create takes nothing but its phone book BOOK."));
        request.create = m_parser.value(m_create);
        return request;
    }
    if (m_parser.isSet(m_import) || m_parser.isSet(m_export)) {
        QString problem;
        request.interop = interopCommand(&problem);
        return request.interop ? request : usageFault(problem);
    }
    // From here on no mode is set and the window is to open, so options that only serve a mode are
    // refused rather than silently ignored.
    if (m_parser.isSet(m_format))
        return usageFault(tr("--format goes with --import or --export."));
    if (m_parser.isSet(m_encoding) || m_parser.isSet(m_separator))
        return usageFault(tr("--encoding and --separator go with --import or --export."));
    if (m_parser.isSet(m_force))
        return usageFault(tr("--force goes with --export."));
    const QStringList files = m_parser.positionalArguments();
    if (files.size() > 1)
        return usageFault(tr("Only one phone book can be opened at start."));
    // With no name given, request.file keeps its initial value.
    if (!files.isEmpty())
        request.file = files.first();
    return request;
}

QString CommandLine::helpText() const {
    // The parser's usage line names the program as it was started, often by its full path.
    QString text = m_parser.helpText();
    const QString started = QCoreApplication::arguments().value(0);
    // An empty name would be found at position 0 and the program's name inserted before the text,
    // hence the -1. Only the first occurrence is replaced, so "Usage: /opt/bin/prog [options]"
    // becomes "Usage: prog [options]".
    const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
    if (at >= 0)
        text.replace(at, started.size(), programName());
    return text;
}

// Each return without a command sets *problem first, since parse() shows that text. parse() calls
// this only when --import or --export is set, so not importing means exporting.
std::optional<InteropCommand> CommandLine::interopCommand(QString* problem) const {
    const bool importing = m_parser.isSet(m_import);
    if (importing && m_parser.isSet(m_export)) {
        *problem = tr("Either --import or --export, not both.");
        return std::nullopt;
    }
    const QStringList names = m_parser.positionalArguments();
    if (names.size() != 2) {
        *problem = tr("--%1 takes a phone book BOOK and a file FILE.")
                       .arg(importing ? m_import.names().first() : m_export.names().first());
        return std::nullopt;
    }
    const QString& file = names[1];
    // Catches swapped names as well: in "--import contacts.vcf service=x" the server's name stands
    // where FILE belongs.
    if (engine::isServerName(file)) {
        *problem = tr("\"%1\" names a phone book on a server; FILE is a file of contacts.")
                       .arg(phonebook::shownName(file));
        return std::nullopt;
    }
    const bool named = m_parser.isSet(m_format);
    // A format that was given beats the extension, so a file with an unusual extension can still
    // be read or written.
    const std::optional<interop::InteropFormat> format =
        named ? interop::formatNamed(m_parser.value(m_format)) : interop::formatOfFile(file);
    if (!format) {
        *problem = named ? tr("Unknown format \"%1\": use vcard, vcard4 or csv.")
                               .arg(m_parser.value(m_format))
                         : tr("The extension of \"%1\" names no format: use --format vcard, "
                              "vcard4 or csv.")
                               .arg(file);
        return std::nullopt;
    }
    // parse() refuses --force only when neither mode is set; the import case is caught here.
    if (importing && m_parser.isSet(m_force)) {
        *problem = tr("--force goes with --export.");
        return std::nullopt;
    }
    // Without --separator the dialect keeps its default separator.
    interop::CsvDialect csv;
    if (m_parser.isSet(m_separator)) {
        const std::optional<QChar> separator =
            interop::CsvChoices::separatorNamed(m_parser.value(m_separator));
        if (!separator) {
            *problem = tr("Unknown separator \"%1\": use comma, semicolon or tab.")
                           .arg(m_parser.value(m_separator));
            return std::nullopt;
        }
        csv.separator = *separator;
    }
    // The name of the character set is passed on unchecked; without the option it is empty.
    csv.encoding = m_parser.value(m_encoding);
    // This has to wait until the format is known, which may come from the extension alone:
    // "--import BOOK a.vcf --separator tab" names a valid separator and is still refused.
    if ((m_parser.isSet(m_encoding) || m_parser.isSet(m_separator)) &&
        *format != interop::InteropFormat::Csv) {
        *problem = tr("--encoding and --separator are for CSV files.");
        return std::nullopt;
    }
    return InteropCommand(importing ? InteropCommand::Direction::Import
                                    : InteropCommand::Direction::Export,
                          names[0], file, *format, csv, m_parser.isSet(m_force));
}

// Takes pointers because an initializer list of the options themselves would copy each one.
bool CommandLine::isAnySet(std::initializer_list<const QCommandLineOption*> options) const {
    return std::any_of(options.begin(), options.end(), [this](const QCommandLineOption* option) {
        return m_parser.isSet(*option);
    });
}

// The first two branches set *problem and fall through to the empty result. Options are checked
// before names, so a command line with both faults hears about the options.
std::optional<CopyCommand> CommandLine::copyCommand(QString* problem) const {
    const QStringList names = m_parser.positionalArguments();
    if (isAnySet({&m_create, &m_import, &m_export, &m_format, &m_encoding, &m_separator, &m_force}))
        *problem = tr("--copy goes alone: no --create, --import, --export, --format, "
                      "--encoding, --separator or --force beside it.");
    else if (names.size() != 2)
        *problem = tr("--copy takes a phone book SOURCE and the name of the new one, TARGET.");
    else
        return CopyCommand(names[0], names[1]);
    return std::nullopt;
}

// Both values go in with one arg() call, so a "%1" or "%2" within the file's name is not replaced
// in turn.
QString CommandLine::alreadyRunning(const QString& file) {
    return tr("%1 is already running; %2 was not opened.\n")
        .arg(QCoreApplication::applicationName(), phonebook::shownName(file));
}
