<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AppState</name>
    <message>
        <source>Zelbo&apos;s Telephone Directory</source>
        <translation>Τηλεφωνικός κατάλογος του Zelbo</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Παρουσιάστηκε απρόσμενο σφάλμα.</translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>&quot;%1&quot; already exists: a copy never replaces it. Choose another name.</source>
        <translation>Το «%1» υπάρχει ήδη: ένα αντίγραφο δεν το αντικαθιστά ποτέ. Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>The new phone book needs a name.</source>
        <translation>Ο νέος τηλεφωνικός κατάλογος χρειάζεται όνομα.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the phone book being copied: choose another name for the copy.</source>
        <translation>Το «%1» είναι ο τηλεφωνικός κατάλογος που αντιγράφεται: επιλέξτε άλλο όνομα για το αντίγραφο.</translation>
    </message>
    <message>
        <source>The unfinished copy could not be removed: %1</source>
        <translation>Δεν είναι δυνατή η αφαίρεση του ημιτελούς αντιγράφου: %1</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>&quot;%1&quot; is not a telephone directory.</source>
        <translation>Το «%1» δεν είναι τηλεφωνικός κατάλογος.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Εμφάνιση αυτής της βοήθειας και έξοδος.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Εμφάνιση της έκδοσης του προγράμματος και έξοδος.</translation>
    </message>
    <message>
        <source>Keep telephone directories of names, numbers and addresses.</source>
        <translation>Τηλεφωνικοί κατάλογοι με ονόματα, αριθμούς και διευθύνσεις.</translation>
    </message>
    <message>
        <source>A phone book to open at start.</source>
        <translation>Τηλεφωνικός κατάλογος που θα ανοίξει κατά την εκκίνηση.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[αρχείο]</translation>
    </message>
    <message>
        <source>Only one phone book can be opened at start.</source>
        <translation>Κατά την εκκίνηση μπορεί να ανοίξει μόνο ένας τηλεφωνικός κατάλογος.</translation>
    </message>
    <message>
        <source>%1 is already running; %2 was not opened.
</source>
        <translation>Το %1 εκτελείται ήδη· το «%2» δεν άνοιξε.
</translation>
    </message>
    <message>
        <source>file</source>
        <translation>αρχείο</translation>
    </message>
    <message>
        <source>Add the contacts of FILE to the phone book BOOK.</source>
        <translation>Προσθήκη των επαφών του αρχείου ΑΡΧΕΙΟ στον τηλεφωνικό κατάλογο ΚΑΤΑΛΟΓΟΣ.</translation>
    </message>
    <message>
        <source>Write the entries of the phone book BOOK to FILE.</source>
        <translation>Εγγραφή των καταχωρίσεων του τηλεφωνικού καταλόγου ΚΑΤΑΛΟΓΟΣ στο αρχείο ΑΡΧΕΙΟ.</translation>
    </message>
    <message>
        <source>The format of FILE: vcard (3.0), vcard4 or csv; by default its extension says (.vcf, .csv).</source>
        <translation>Η μορφή του αρχείου ΑΡΧΕΙΟ: vcard (3.0), vcard4 ή csv· αν δεν δοθεί, την ορίζει η κατάληξή του (.vcf, .csv).</translation>
    </message>
    <message>
        <source>format</source>
        <translation>μορφή</translation>
    </message>
    <message>
        <source>The character set of a CSV FILE: UTF-8, UTF-16LE, UTF-16BE, windows-1253, ISO-8859-7, windows-1252 or another that ICU knows; an import finds it from the file by default, an export writes UTF-8.</source>
        <translation>Το σύνολο χαρακτήρων του αρχείου ΑΡΧΕΙΟ, όταν είναι CSV: UTF-8, UTF-16LE, UTF-16BE, windows-1253, ISO-8859-7, windows-1252 ή άλλο που γνωρίζει το ICU· η εισαγωγή το βρίσκει από το ίδιο το αρχείο, η εξαγωγή γράφει UTF-8.</translation>
    </message>
    <message>
        <source>set</source>
        <translation>σύνολο</translation>
    </message>
    <message>
        <source>What separates the values of a CSV FILE: comma, semicolon or tab; an import finds it from the header row by default, an export writes commas.</source>
        <translation>Τι χωρίζει τις τιμές του αρχείου ΑΡΧΕΙΟ, όταν είναι CSV: comma (κόμμα), semicolon (ερωτηματικό) ή tab (στηλοθέτης)· η εισαγωγή το βρίσκει από τη γραμμή επικεφαλίδων, η εξαγωγή γράφει κόμματα.</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>διαχωριστικό</translation>
    </message>
    <message>
        <source>Let --export replace FILE when it exists (never the phone book itself, nor anything but a plain file).</source>
        <translation>Επιτρέπει στο --export να αντικαταστήσει το αρχείο ΑΡΧΕΙΟ, αν υπάρχει (ποτέ τον ίδιο τον τηλεφωνικό κατάλογο ούτε κάτι που δεν είναι απλό αρχείο).</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Δοκιμάστε «%1 --help» για περισσότερες πληροφορίες.</translation>
    </message>
    <message>
        <source>--format goes with --import or --export.</source>
        <translation>Το --format δίνεται μαζί με το --import ή το --export.</translation>
    </message>
    <message>
        <source>--encoding and --separator go with --import or --export.</source>
        <translation>Τα --encoding και --separator δίνονται μαζί με το --import ή το --export.</translation>
    </message>
    <message>
        <source>--force goes with --export.</source>
        <translation>Το --force δίνεται μαζί με το --export.</translation>
    </message>
    <message>
        <source>Either --import or --export, not both.</source>
        <translation>Ή --import ή --export, όχι και τα δύο.</translation>
    </message>
    <message>
        <source>--%1 takes a phone book BOOK and a file FILE.</source>
        <translation>Το --%1 χρειάζεται έναν τηλεφωνικό κατάλογο ΚΑΤΑΛΟΓΟΣ και ένα αρχείο ΑΡΧΕΙΟ.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: use vcard, vcard4 or csv.</source>
        <translation>Άγνωστη μορφή «%1»: χρησιμοποιήστε vcard, vcard4 ή csv.</translation>
    </message>
    <message>
        <source>The extension of &quot;%1&quot; names no format: use --format vcard, vcard4 or csv.</source>
        <translation>Η κατάληξη του «%1» δεν αντιστοιχεί σε καμία μορφή: χρησιμοποιήστε --format vcard, vcard4 ή csv.</translation>
    </message>
    <message>
        <source>Unknown separator &quot;%1&quot;: use comma, semicolon or tab.</source>
        <translation>Άγνωστο διαχωριστικό «%1»: χρησιμοποιήστε comma, semicolon ή tab.</translation>
    </message>
    <message>
        <source>--encoding and --separator are for CSV files.</source>
        <translation>Τα --encoding και --separator αφορούν αρχεία CSV.</translation>
    </message>
    <message>
        <source>Make the new phone book TARGET with every entry of the phone book SOURCE (a file or a postgresql:// or service= name, each).</source>
        <translation>Δημιουργία του νέου τηλεφωνικού καταλόγου ΠΡΟΟΡΙΣΜΟΣ με όλες τις καταχωρίσεις του τηλεφωνικού καταλόγου ΠΗΓΗ (ο καθένας αρχείο ή όνομα postgresql:// ή service=).</translation>
    </message>
    <message>
        <source>Make the new, empty phone book BOOK (a file, or a server&apos;s connection name) and exit; one that exists is left alone.</source>
        <translation>Δημιουργία του νέου, κενού καταλόγου ΚΑΤΑΛΟΓΟΣ (αρχείο ή όνομα σύνδεσης διακομιστή) και έξοδος· ένας κατάλογος που υπάρχει ήδη μένει ως έχει.</translation>
    </message>
    <message>
        <source>BOOK</source>
        <translation>ΚΑΤΑΛΟΓΟΣ</translation>
    </message>
    <message>
        <source>--copy takes a phone book SOURCE and the name of the new one, TARGET.</source>
        <translation>Το --copy παίρνει έναν τηλεφωνικό κατάλογο ΠΗΓΗ και το όνομα του νέου, ΠΡΟΟΡΙΣΜΟΣ.</translation>
    </message>
    <message>
        <source>--create takes nothing but its phone book BOOK.</source>
        <translation>Το --create δέχεται μόνο τον κατάλογο ΚΑΤΑΛΟΓΟΣ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a phone book on a server; FILE is a file of contacts.</source>
        <translation>Το «%1» είναι κατάλογος σε διακομιστή· το ΑΡΧΕΙΟ είναι αρχείο επαφών.</translation>
    </message>
    <message>
        <source>  or:  %1 --import|--export BOOK FILE [--format vcard|vcard4|csv] [--encoding SET] [--separator comma|semicolon|tab] [--force]
  or:  %1 --copy SOURCE TARGET
  or:  %1 --create BOOK
Import, export, copy and create need no display and run beside an open window; FILE &quot;-&quot; is standard input or output. A BOOK that begins with postgresql://, postgres:// or service= is a phone book on a PostgreSQL server.

</source>
        <translation>  ή:   %1 --import|--export ΚΑΤΑΛΟΓΟΣ ΑΡΧΕΙΟ [--format vcard|vcard4|csv] [--encoding ΣΥΝΟΛΟ] [--separator comma|semicolon|tab] [--force]
  ή:   %1 --copy ΠΗΓΗ ΠΡΟΟΡΙΣΜΟΣ
  ή:   %1 --create ΚΑΤΑΛΟΓΟΣ
Η εισαγωγή, η εξαγωγή, η αντιγραφή και η δημιουργία δεν χρειάζονται γραφικό περιβάλλον και γίνονται και ενώ το πρόγραμμα είναι ανοιχτό· ΑΡΧΕΙΟ «-» σημαίνει την τυπική είσοδο ή έξοδο. Ένας ΚΑΤΑΛΟΓΟΣ που αρχίζει με postgresql://, postgres:// ή service= είναι κατάλογος σε διακομιστή PostgreSQL.

</translation>
    </message>
    <message>
        <source>--copy goes alone: no --create, --import, --export, --format, --encoding, --separator or --force beside it.</source>
        <translation>Το --copy δίνεται μόνο του: χωρίς --create, --import, --export, --format, --encoding, --separator ή --force.</translation>
    </message>
</context>
<context>
    <name>ConnectionDescription</name>
    <message>
        <source>%1, port %2</source>
        <translation>%1, θύρα %2</translation>
    </message>
    <message>
        <source>Phone book %1 in the database %2</source>
        <translation>Κατάλογος %1 στη βάση δεδομένων %2</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Διακομιστής: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Χρήστης: %1</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Σύνδεση χωρίς κρυπτογράφηση</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Encrypted (%1), certificate verified</source>
        <translation>Κρυπτογραφημένη σύνδεση (%1), με επαληθευμένο πιστοποιητικό</translation>
    </message>
    <message>
        <source>Encrypted (%1), certificate not verified</source>
        <translation>Κρυπτογραφημένη σύνδεση (%1), χωρίς επαλήθευση πιστοποιητικού</translation>
    </message>
</context>
<context>
    <name>ContactMapping</name>
    <message>
        <source>it has no telephone number</source>
        <translation>δεν έχει αριθμό τηλεφώνου</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>δεν έχει όνομα</translation>
    </message>
    <message>
        <source>its telephone number &quot;%1&quot; is longer than the %2 characters the phone book keeps</source>
        <translation>ο αριθμός τηλεφώνου της, «%1», ξεπερνά τους %2 χαρακτήρες που δέχεται ο τηλεφωνικός κατάλογος</translation>
    </message>
    <message>
        <source>the number %1 is longer than the %2 characters of %3: it is in %4, and %3 holds %5</source>
        <translation>ο αριθμός %1 ξεπερνά τους %2 χαρακτήρες του πεδίου «%3»: μπήκε στο πεδίο «%4», και στο πεδίο «%3» μπήκε ο %5</translation>
    </message>
    <message>
        <source>the extension of %1 does not fit in %2: %2 holds %3, and the number with its extension is in %4</source>
        <translation>η εσωτερική γραμμή του %1 δεν χωρά στο πεδίο «%2»: στο πεδίο «%2» μπήκε ο %3, και ο αριθμός μαζί με την εσωτερική γραμμή μπήκε στο πεδίο «%4»</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is longer than the %3 characters the phone book keeps</source>
        <translation>το πεδίο «%1» («%2») ξεπερνά τους %3 χαρακτήρες που δέχεται ο τηλεφωνικός κατάλογος</translation>
    </message>
    <message>
        <source>%1 shortened to %2 characters (it had %3)</source>
        <translation>το πεδίο «%1» περικόπηκε στους %2 χαρακτήρες (είχε %3)</translation>
    </message>
</context>
<context>
    <name>CreateCommand</name>
    <message>
        <source>&quot;%1&quot; exists already: nothing was changed.</source>
        <translation>Το «%1» υπάρχει ήδη: δεν άλλαξε τίποτα.</translation>
    </message>
</context>
<context>
    <name>CsvChoices</name>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Unicode (UTF-16 little-endian)</source>
        <translation>Unicode (UTF-16 little-endian)</translation>
    </message>
    <message>
        <source>Unicode (UTF-16 big-endian)</source>
        <translation>Unicode (UTF-16 big-endian)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (ελληνικά)</translation>
    </message>
    <message>
        <source>ISO-8859-7 (Greek)</source>
        <translation>ISO-8859-7 (ελληνικά)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European)</source>
        <translation>Windows-1252 (δυτικοευρωπαϊκά)</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Κόμμα</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Ερωτηματικό</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Στηλοθέτης</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>ερωτηματικά</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>στηλοθέτες</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>κόμματα</translation>
    </message>
</context>
<context>
    <name>CsvPreviewDialog</name>
    <message>
        <source>Import CSV</source>
        <translation>Εισαγωγή CSV</translation>
    </message>
    <message>
        <source>How this file was saved cannot be told for sure. Choose its encoding and separator so that the names below read right.</source>
        <translation>Δεν είναι βέβαιο πώς αποθηκεύτηκε αυτό το αρχείο. Επιλέξτε την κωδικοποίηση και το διαχωριστικό του, ώστε τα ονόματα παρακάτω να διαβάζονται σωστά.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Κωδικοποίηση</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Διαχωριστικό</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Κωδικοποίηση:</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Διαχωριστικό:</translation>
    </message>
    <message>
        <source>The first rows</source>
        <translation>Οι πρώτες γραμμές</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The file ends inside a quoted value (a quote is missing after row %1).</source>
        <translation>Το αρχείο τελειώνει μέσα σε τιμή με εισαγωγικά (λείπουν τα εισαγωγικά που την κλείνουν μετά τη γραμμή %1).</translation>
    </message>
    <message>
        <source>Row %1 is not valid CSV: a quote stands where none may.</source>
        <translation>Η γραμμή %1 δεν είναι έγκυρο CSV: υπάρχουν εισαγωγικά σε θέση όπου δεν επιτρέπονται.</translation>
    </message>
    <message>
        <source>Row %1 holds a value larger than %2 MB.</source>
        <translation>Η γραμμή %1 περιέχει τιμή μεγαλύτερη από %2 MB.</translation>
    </message>
    <message>
        <source>%1, values separated by %2</source>
        <translation>%1, με τιμές που χωρίζονται με %2</translation>
    </message>
    <message>
        <source>The file was read as %1, a guess: if its names read wrong, give its encoding and separator (--encoding, --separator).</source>
        <translation>Το αρχείο διαβάστηκε ως %1, κατ’ εκτίμηση: αν τα ονόματα δεν διαβάζονται σωστά, δώστε την κωδικοποίηση και το διαχωριστικό του (--encoding, --separator).</translation>
    </message>
    <message>
        <source>The file was read as %1.</source>
        <translation>Το αρχείο διαβάστηκε ως %1.</translation>
    </message>
    <message>
        <source>Unknown encoding &quot;%1&quot;.</source>
        <translation>Άγνωστη κωδικοποίηση «%1».</translation>
    </message>
    <message>
        <source>The file is empty: it has no header row.</source>
        <translation>Το αρχείο είναι κενό: δεν έχει γραμμή επικεφαλίδων.</translation>
    </message>
    <message>
        <source>The header row names none of the columns that can be imported (such as LastName and Telephone, or Last Name and Mobile Phone), read as %1. If the file was saved otherwise, choose its encoding and separator (--encoding, --separator).</source>
        <translation>Η γραμμή επικεφαλίδων, διαβασμένη ως %1, δεν περιέχει καμία στήλη που μπορεί να εισαχθεί (όπως LastName και Telephone ή Last Name και Mobile Phone). Αν το αρχείο αποθηκεύτηκε αλλιώς, επιλέξτε την κωδικοποίηση και το διαχωριστικό του (--encoding, --separator).</translation>
    </message>
    <message>
        <source>its text has bytes that %1 has no character for (if the file is in another encoding, choose it: --encoding)</source>
        <translation>το κείμενό της έχει byte που δεν αντιστοιχούν σε χαρακτήρα του %1 (αν το αρχείο είναι σε άλλη κωδικοποίηση, επιλέξτε την: --encoding)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Γραμμή %1</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First (Ctrl+Home)</source>
        <translation>Πρώτη (Ctrl+Home)</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Πρώτη καταχώριση</translation>
    </message>
    <message>
        <source>Previous (Page Up)</source>
        <translation>Προηγούμενη (Page Up)</translation>
    </message>
    <message>
        <source>Previous entry</source>
        <translation>Προηγούμενη καταχώριση</translation>
    </message>
    <message>
        <source>Next (Page Down)</source>
        <translation>Επόμενη (Page Down)</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>Επόμενη καταχώριση</translation>
    </message>
    <message>
        <source>Last (Ctrl+End)</source>
        <translation>Τελευταία (Ctrl+End)</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Τελευταία καταχώριση</translation>
    </message>
    <message>
        <source>Preparing the phone book for searches...</source>
        <translation>Προετοιμασία του τηλεφωνικού καταλόγου για αναζητήσεις...</translation>
    </message>
</context>
<context>
    <name>DirList</name>
    <message>
        <source>The directory %1 cannot be opened: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του φακέλου %1: %2</translation>
    </message>
</context>
<context>
    <name>EditConflict</name>
    <message>
        <source>Another user saved this entry after it was shown here, so your changes were not saved.</source>
        <translation>Άλλος χρήστης αποθήκευσε αυτή την καταχώριση αφού εμφανίστηκε εδώ, οπότε οι αλλαγές σας δεν αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(κενό)</translation>
    </message>
    <message>
        <source>The other user saved:</source>
        <translation>Ο άλλος χρήστης αποθήκευσε:</translation>
    </message>
    <message>
        <source>Show the other user&apos;s values instead of yours? No keeps your changes, with the other user&apos;s values in the boxes you did not change: saving again then replaces theirs with yours.</source>
        <translation>Να εμφανιστούν οι τιμές του άλλου χρήστη αντί για τις δικές σας; Με το «Όχι» μένουν οι αλλαγές σας, με τις τιμές του άλλου χρήστη στα πεδία που δεν αλλάξατε: η επόμενη αποθήκευση αντικαθιστά τις δικές του με τις δικές σας.</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <source>Last name</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Other telephones</source>
        <translation>Άλλα τηλέφωνα</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>&quot;%1&quot; is the phone book itself: choose another file.</source>
        <translation>Το «%1» είναι ο ίδιος ο τηλεφωνικός κατάλογος: επιλέξτε άλλο αρχείο.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>Το «%1» είναι φάκελος.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file (a device, a pipe or a socket).</source>
        <translation>Το «%1» δεν είναι απλό αρχείο (είναι συσκευή, διοχέτευση ή υποδοχή).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to &quot;%2&quot;.</source>
        <translation>Το «%1» είναι σύνδεσμος προς το «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>Το «%1» υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>Unknown encoding &quot;%1&quot;.</source>
        <translation>Άγνωστη κωδικοποίηση «%1».</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του «%1»: %2.</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Καταχώριση %1</translation>
    </message>
    <message>
        <source>written with &quot;?&quot; for characters %1 has not</source>
        <translation>γράφτηκε με «?» στη θέση χαρακτήρων που δεν έχει το %1</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Telephone</source>
        <translation>Αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>Other_Telephones</source>
        <translation>Άλλα τηλέφωνα</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση κατοικίας</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Άλλες πληροφορίες</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>Επώνυμο</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>File type</source>
        <translation>Τύπος αρχείου</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>The directory %1 cannot be shown: %2</source>
        <translation>Δεν είναι δυνατή η εμφάνιση του φακέλου %1: %2</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>The file pattern &quot;%1&quot; cannot be used.</source>
        <translation>Δεν είναι δυνατή η χρήση του μοτίβου αρχείων «%1».</translation>
    </message>
    <message>
        <source>This directory cannot be read: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση αυτού του φακέλου: %1</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του «%1»: %2.</translation>
    </message>
    <message>
        <source>its telephone number %1 is already in the phone book</source>
        <translation>ο αριθμός τηλεφώνου της, %1, υπάρχει ήδη στον τηλεφωνικό κατάλογο</translation>
    </message>
</context>
<context>
    <name>InteropCommand</name>
    <message>
        <source>%1 Give --force to replace it.</source>
        <translation>%1 Δώστε --force για να αντικατασταθεί.</translation>
    </message>
</context>
<context>
    <name>InteropWindows</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv)</source>
        <translation>Επαφές (*.vcf *.vcard *.csv)</translation>
    </message>
    <message>
        <source>vCard (*.vcf *.vcard)</source>
        <translation>vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Εισαγωγή από το %1...</translation>
    </message>
    <message>
        <source>vCard 3.0 (*.vcf)</source>
        <translation>vCard 3.0 (*.vcf)</translation>
    </message>
    <message>
        <source>vCard 4.0 (*.vcf)</source>
        <translation>vCard 4.0 (*.vcf)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Εξαγωγή στο %1...</translation>
    </message>
    <message>
        <source>Written to &quot;%1&quot;.</source>
        <translation>Γράφτηκαν στο «%1».</translation>
    </message>
    <message>
        <source>Copy Phone Book</source>
        <translation>Αντιγραφή τηλεφωνικού καταλόγου</translation>
    </message>
    <message>
        <source>Copying to %1...</source>
        <translation>Αντιγραφή στο %1...</translation>
    </message>
    <message>
        <source>Copied to &quot;%1&quot;.</source>
        <translation>Αντιγράφηκαν στο «%1».</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>Printing the phone book...</source>
        <translation>Εκτύπωση του τηλεφωνικού καταλόγου...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου «%1».</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Επιλέξτε άλλον φάκελο ή όνομα.</translation>
    </message>
    <message>
        <source>The print preview cannot be opened: the program&apos;s installation is incomplete.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της προεπισκόπησης εκτύπωσης: η εγκατάσταση του προγράμματος είναι ελλιπής.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Telephone Directory</source>
        <translation>Τηλεφωνικός κατάλογος</translation>
    </message>
    <message>
        <source>Open a Telephone Directory</source>
        <translation>Άνοιγμα καταλόγου</translation>
    </message>
    <message>
        <source>Search telephone directory </source>
        <translation>Αναζήτηση στον κατάλογο </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>Νέος κατάλογος</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Άνοιγμα καταλόγου</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Πληροφορίες...</translation>
    </message>
    <message>
        <source>%1 will be opened when you return to the main window.</source>
        <translation>Το «%1» θα ανοίξει μόλις επιστρέψετε στο κύριο παράθυρο.</translation>
    </message>
    <message>
        <source>You must open a Telephone Directory First</source>
        <translation>Πρέπει πρώτα να ανοίξετε έναν τηλεφωνικό κατάλογο</translation>
    </message>
    <message>
        <source>List of Entries...</source>
        <translation>Λίστα καταχωρίσεων...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Εισαγωγή...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Εξαγωγή...</translation>
    </message>
    <message>
        <source>Copy Phone Book...</source>
        <translation>Αντιγραφή τηλεφωνικού καταλόγου...</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Server Password</source>
        <translation>Κωδικός πρόσβασης διακομιστή</translation>
    </message>
    <message>
        <source>The server refused the last password. Please type it again.</source>
        <translation>Ο διακομιστής απέρριψε τον τελευταίο κωδικό πρόσβασης. Πληκτρολογήστε τον ξανά.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>&amp;Remember in the keyring</source>
        <translation>&amp;Απομνημόνευση στην κλειδοθήκη</translation>
    </message>
    <message>
        <source>The server %1 asks for a password.</source>
        <translation>Ο διακομιστής %1 ζητά κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of the user %2.</source>
        <translation>Ο διακομιστής %1 ζητά τον κωδικό πρόσβασης του χρήστη %2.</translation>
    </message>
</context>
<context>
    <name>PhoneBookPrinter</name>
    <message>
        <source>Page %1</source>
        <translation>Σελίδα %1</translation>
    </message>
</context>
<context>
    <name>SaveFileChoice</name>
    <message>
        <source>Replace it?</source>
        <translation>Να αντικατασταθεί;</translation>
    </message>
</context>
<context>
    <name>SecretKeyring</name>
    <message>
        <source>Zelbo&apos;s Telephone Directory: %1 on %2</source>
        <translation>Τηλεφωνικός κατάλογος του Zelbo: %1 στο %2</translation>
    </message>
</context>
<context>
    <name>Slips</name>
    <message>
        <source>Another entry has the telephone number %1 already. Type another number.</source>
        <translation>Μια άλλη καταχώριση έχει ήδη τον αριθμό τηλεφώνου %1. Πληκτρολογήστε άλλον αριθμό.</translation>
    </message>
    <message>
        <source>The telephone number %1 is the number of %2 already. Type another number.</source>
        <translation>Ο αριθμός τηλεφώνου %1 ανήκει ήδη στην καταχώριση «%2». Πληκτρολογήστε άλλον αριθμό.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; cannot be left empty: type a value in it.</source>
        <translation>Το πεδίο «%1» δεν μπορεί να μείνει κενό: πληκτρολογήστε μια τιμή.</translation>
    </message>
    <message>
        <source>Another program is using this phone book, so it cannot be opened now. Close this window and open it again once the other program has let it go.</source>
        <translation>Ένα άλλο πρόγραμμα χρησιμοποιεί αυτόν τον τηλεφωνικό κατάλογο, οπότε δεν είναι δυνατό το άνοιγμά του τώρα. Κλείστε αυτό το παράθυρο και ανοίξτε τον ξανά όταν τον ελευθερώσει το άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Another program is using this phone book just now, so the change was not saved. Try again in a moment.</source>
        <translation>Ένα άλλο πρόγραμμα χρησιμοποιεί αυτή τη στιγμή τον τηλεφωνικό κατάλογο, οπότε η αλλαγή δεν αποθηκεύτηκε. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>The entry was not saved.</source>
        <translation>Η καταχώριση δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Free some space on the disk, or make sure that it can be reached, and try again.</source>
        <translation>Ελευθερώστε χώρο στον δίσκο ή βεβαιωθείτε ότι είναι προσβάσιμος και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The search criteria cannot be used: &quot;[&quot; starts a list of characters, such as [abc], and needs a &quot;]&quot; to close it.</source>
        <translation>Τα κριτήρια αναζήτησης δεν μπορούν να χρησιμοποιηθούν: το «[» ξεκινά μια λίστα χαρακτήρων, όπως [αβγ], και χρειάζεται ένα «]» για να κλείσει.</translation>
    </message>
    <message>
        <source>Another user is changing this phone book just now, so the change was not saved. Try again in a moment.</source>
        <translation>Ένας άλλος χρήστης αλλάζει αυτή τη στιγμή τον τηλεφωνικό κατάλογο, οπότε η αλλαγή δεν αποθηκεύτηκε. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>The import failed: %1
The phone book was not changed.</source>
        <translation>Η εισαγωγή απέτυχε: %1
Ο τηλεφωνικός κατάλογος δεν άλλαξε.</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>Η εξαγωγή απέτυχε: %1</translation>
    </message>
    <message>
        <source>The import was cancelled. The phone book was not changed.</source>
        <translation>Η εισαγωγή ακυρώθηκε. Ο τηλεφωνικός κατάλογος δεν άλλαξε.</translation>
    </message>
    <message>
        <source>The export was cancelled. No file was written.</source>
        <translation>Η εξαγωγή ακυρώθηκε. Δεν γράφτηκε κανένα αρχείο.</translation>
    </message>
    <message>
        <source>Entries added: %1.</source>
        <translation>Καταχωρίσεις που προστέθηκαν: %1.</translation>
    </message>
    <message>
        <source>Entries exported: %1.</source>
        <translation>Καταχωρίσεις που εξήχθησαν: %1.</translation>
    </message>
    <message>
        <source>Not imported (%1):</source>
        <translation>Δεν εισήχθησαν (%1):</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… και %1 ακόμη.</translation>
    </message>
    <message>
        <source>Imported with changes (%1):</source>
        <translation>Εισήχθησαν με αλλαγές (%1):</translation>
    </message>
    <message>
        <source>Exported with changes (%1):</source>
        <translation>Εξήχθησαν με αλλαγές (%1):</translation>
    </message>
    <message>
        <source>Not kept, as the phone book has no place for them (with how many cards or rows held each):</source>
        <translation>Δεν κρατήθηκαν, γιατί ο τηλεφωνικός κατάλογος δεν έχει θέση γι’ αυτά (με το πλήθος των καρτών ή γραμμών που είχαν το καθένα):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>The copy failed: %1</source>
        <translation>Η αντιγραφή απέτυχε: %1</translation>
    </message>
    <message>
        <source>The copy was cancelled. No phone book was made.</source>
        <translation>Η αντιγραφή ακυρώθηκε. Δεν δημιουργήθηκε τηλεφωνικός κατάλογος.</translation>
    </message>
    <message>
        <source>Entries copied: %1.</source>
        <translation>Καταχωρίσεις που αντιγράφηκαν: %1.</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
</context>
<context>
    <name>VCardCodec</name>
    <message>
        <source>it holds a NUL byte, which no text holds</source>
        <translation>περιέχει ένα byte NUL, που δεν υπάρχει σε κανένα κείμενο</translation>
    </message>
    <message>
        <source>its text is in a character set that cannot be read</source>
        <translation>το κείμενό της είναι σε σύνολο χαρακτήρων που δεν μπορεί να διαβαστεί</translation>
    </message>
</context>
<context>
    <name>VCardLibrary</name>
    <message>
        <source>vCard files cannot be read or written: %1.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση ή η εγγραφή αρχείων vCard: %1.</translation>
    </message>
    <message>
        <source>vCard files cannot be read or written: %1 lacks %2.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση ή η εγγραφή αρχείων vCard: στο %1 λείπουν τα %2.</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>είναι μεγαλύτερη από %1 MB</translation>
    </message>
    <message>
        <source>it does not end (the file stops before END:VCARD)</source>
        <translation>δεν τελειώνει (το αρχείο σταματά πριν από το END:VCARD)</translation>
    </message>
    <message>
        <source>The file holds no vCard (no line BEGIN:VCARD).</source>
        <translation>Το αρχείο δεν περιέχει vCard (καμία γραμμή BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Κάρτα %1</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>The changes were not made because they would create duplicate values in the index &apos;%1&apos; (table &apos;%2&apos;). Change the data in the field or remove the index.</source>
        <translation>Οι αλλαγές δεν έγιναν, επειδή θα έδιναν διπλές τιμές στο ευρετήριο «%1» (πίνακας «%2»). Αλλάξτε τα δεδομένα του πεδίου ή αφαιρέστε το ευρετήριο.</translation>
    </message>
    <message>
        <source>Cannot change &apos;%1&apos;: the server lets you read this phone book but not change it.</source>
        <translation>Δεν είναι δυνατή η αλλαγή του «%1»: ο διακομιστής σάς επιτρέπει να διαβάζετε αυτόν τον τηλεφωνικό κατάλογο, όχι να τον αλλάζετε.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: the server refused the user name or password (%2).</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του «%1»: ο διακομιστής δεν δέχτηκε το όνομα χρήστη ή τον κωδικό (%2).</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: the server has no such database or phone book (%2).</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του «%1»: δεν υπάρχει τέτοια βάση δεδομένων ή τέτοιος τηλεφωνικός κατάλογος στον διακομιστή (%2).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is busy with another user&apos;s change just now; try again.</source>
        <translation>Το «%1» αλλάζει αυτή τη στιγμή από άλλον χρήστη· δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The work on &apos;%1&apos; went far beyond what a phone book needs, so it was stopped.</source>
        <translation>Η εργασία στο «%1» ξεπέρασε κατά πολύ όσα χρειάζεται ένας τηλεφωνικός κατάλογος, γι&apos; αυτό σταμάτησε.</translation>
    </message>
    <message>
        <source>The server of &apos;%1&apos; cannot be reached (%2).</source>
        <translation>Ο διακομιστής του «%1» δεν είναι προσβάσιμος (%2).</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: the server&apos;s certificate does not prove that it is the server named, so nothing was sent to it (%2).</source>
        <translation>Δεν ανοίγει το «%1»: το πιστοποιητικό του διακομιστή δεν αποδεικνύει ότι είναι ο διακομιστής που ονομάστηκε, γι&apos; αυτό δεν του στάλθηκε τίποτα (%2).</translation>
    </message>
    <message>
        <source>The server of &apos;%1&apos; has not enough resources for this work (%2).</source>
        <translation>Ο διακομιστής του «%1» δεν έχει αρκετούς πόρους για αυτή την εργασία (%2).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name for a phone book on a server: use letters, digits and _ only, up to 63 of them, not starting with a digit.</source>
        <translation>Το «%1» δεν είναι όνομα τηλεφωνικού καταλόγου σε διακομιστή: χρησιμοποιήστε μόνο γράμματα, ψηφία και _, έως 63, όχι με ψηφίο στην αρχή.</translation>
    </message>
    <message>
        <source>The server&apos;s name cannot be read (%1).</source>
        <translation>Το όνομα του διακομιστή δεν μπορεί να διαβαστεί (%1).</translation>
    </message>
    <message>
        <source>the connection was lost before the changes were committed</source>
        <translation>η σύνδεση χάθηκε πριν καταχωριστούν οι αλλαγές</translation>
    </message>
    <message>
        <source>The changes to &apos;%1&apos; were not saved: the server had already given up the transaction.</source>
        <translation>Οι αλλαγές στο &apos;%1&apos; δεν αποθηκεύτηκαν: ο διακομιστής είχε ήδη εγκαταλείψει τη συναλλαγή.</translation>
    </message>
    <message>
        <source>A text on a server cannot hold the character U+0000; remove it and save again.</source>
        <translation>Ένα κείμενο σε διακομιστή δεν μπορεί να περιέχει τον χαρακτήρα U+0000· αφαιρέστε τον και αποθηκεύστε ξανά.</translation>
    </message>
    <message>
        <source>The database of &apos;%1&apos; cannot hold some of the characters of this text (%2).</source>
        <translation>Η βάση δεδομένων του &apos;%1&apos; δεν μπορεί να κρατήσει κάποιους από τους χαρακτήρες αυτού του κειμένου (%2).</translation>
    </message>
    <message>
        <source>The database on the server lacks the extension pg_trgm, and you may not add it. Ask the server&apos;s administrator to run CREATE EXTENSION pg_trgm in it.</source>
        <translation>Στη βάση δεδομένων του διακομιστή λείπει η επέκταση pg_trgm και δεν έχετε δικαίωμα να την προσθέσετε. Ζητήστε από τον διαχειριστή του διακομιστή να εκτελέσει σε αυτήν CREATE EXTENSION pg_trgm.</translation>
    </message>
    <message>
        <source>There is a phone book &apos;%1&apos; in this database already.</source>
        <translation>Υπάρχει ήδη τηλεφωνικός κατάλογος «%1» σε αυτή τη βάση δεδομένων.</translation>
    </message>
    <message>
        <source>There is no phone book &apos;%1&apos; in this database on the server.</source>
        <translation>Δεν υπάρχει τηλεφωνικός κατάλογος «%1» σε αυτή τη βάση δεδομένων του διακομιστή.</translation>
    </message>
    <message>
        <source>You have no rights to the phone book &apos;%1&apos; on the server. Ask its administrator for them.</source>
        <translation>Δεν έχετε δικαιώματα στον τηλεφωνικό κατάλογο «%1» του διακομιστή. Ζητήστε τα από τον διαχειριστή του.</translation>
    </message>
    <message>
        <source>The query &apos;%1&apos; of the phone book &apos;%2&apos; on the server is larger than the engine allows.</source>
        <translation>Το ερώτημα «%1» του τηλεφωνικού καταλόγου «%2» του διακομιστή είναι μεγαλύτερο από όσο επιτρέπει η μηχανή.</translation>
    </message>
    <message>
        <source>The server failed on &apos;%1&apos; (%2: %3).</source>
        <translation>Ο διακομιστής απέτυχε στο «%1» (%2: %3).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a name in a phone book on a server: names starting with zd_ are the program&apos;s own.</source>
        <translation>Το «%1» δεν μπορεί να είναι όνομα σε τηλεφωνικό κατάλογο διακομιστή: τα ονόματα που αρχίζουν από zd_ είναι του ίδιου του προγράμματος.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is too long for a phone book on a server.</source>
        <translation>Το όνομα «%1» είναι πολύ μεγάλο για τηλεφωνικό κατάλογο διακομιστή.</translation>
    </message>
    <message>
        <source>The phone book &apos;%1&apos; on the server is not opened: someone added code to its tables (a trigger, rule, policy or function) that would run with your rights. Ask its administrator to remove it.</source>
        <translation>Ο τηλεφωνικός κατάλογος «%1» του διακομιστή δεν ανοίγει: κάποιος πρόσθεσε στους πίνακές του κώδικα (εναύσματα, κανόνες, πολιτικές ή συναρτήσεις) που θα εκτελούνταν με τα δικά σας δικαιώματα. Ζητήστε από τον διαχειριστή του να τον αφαιρέσει.</translation>
    </message>
    <message>
        <source>A query of the phone book on the server cannot be run on table &apos;%1&apos;: %2.</source>
        <translation>Ένα ερώτημα του τηλεφωνικού καταλόγου του διακομιστή δεν μπορεί να εκτελεστεί στον πίνακα «%1»: %2.</translation>
    </message>
    <message>
        <source>it selects something other than fields</source>
        <translation>επιλέγει κάτι άλλο από πεδία</translation>
    </message>
    <message>
        <source>it is ordered by more than one field</source>
        <translation>ταξινομείται με περισσότερα από ένα πεδία</translation>
    </message>
    <message>
        <source>it is ordered otherwise than up a field</source>
        <translation>δεν ταξινομείται κατά αύξουσα σειρά ενός πεδίου</translation>
    </message>
    <message>
        <source>it is ordered by no field of the table</source>
        <translation>δεν ταξινομείται με πεδίο του πίνακα</translation>
    </message>
    <message>
        <source>its condition is more than LIKE tests of fields</source>
        <translation>η συνθήκη του δεν είναι μόνο έλεγχοι LIKE πεδίων</translation>
    </message>
    <message>
        <source>it compares something other than a text field</source>
        <translation>συγκρίνει κάτι άλλο από πεδίο κειμένου</translation>
    </message>
    <message>
        <source>LIKE tests something other than a text field</source>
        <translation>το LIKE ελέγχει κάτι άλλο από πεδίο κειμένου</translation>
    </message>
    <message>
        <source>Cannot change &apos;%1&apos;: the phone book is open for reading only.</source>
        <translation>Δεν είναι δυνατή η αλλαγή του «%1»: ο τηλεφωνικός κατάλογος είναι ανοιχτός μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>An empty name is not a valid path.</source>
        <translation>Ένα κενό όνομα δεν είναι έγκυρη διαδρομή.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a directory, not a database file.</source>
        <translation>Το «%1» είναι φάκελος, όχι αρχείο βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Database &apos;%1&apos; already exists.</source>
        <translation>Η βάση δεδομένων «%1» υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Δεν βρέθηκε το αρχείο «%1».</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: you have no permission to read it.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του «%1»: δεν έχετε δικαίωμα ανάγνωσής του.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: the system refused access to it.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του «%1»: το σύστημα αρνήθηκε την πρόσβαση.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot contain a Null value because its Required property is set. Enter a value in this field.</source>
        <translation>Το πεδίο «%1» δεν μπορεί να μείνει κενό, επειδή είναι υποχρεωτικό. Συμπληρώστε το.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot be a zero-length string.</source>
        <translation>Το πεδίο «%1» δεν μπορεί να είναι κείμενο μηδενικού μήκους.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is too small to accept the amount of data you attempted to add.</source>
        <translation>Το πεδίο «%1» είναι πολύ μικρό για τα δεδομένα που προσπαθήσατε να προσθέσετε.</translation>
    </message>
    <message>
        <source>The pattern &apos;%1&apos; is not valid: %2.</source>
        <translation>Το μοτίβο «%1» δεν είναι έγκυρο: %2.</translation>
    </message>
    <message>
        <source>a character list &quot;[...]&quot; is not closed, is empty or holds a reversed range</source>
        <translation>μια λίστα χαρακτήρων «[...]» δεν κλείνει, είναι κενή ή περιέχει αντεστραμμένο εύρος</translation>
    </message>
    <message>
        <source>The changes were not made because they would create duplicate values in the index &apos;%1&apos; (field &apos;%2&apos; of table &apos;%3&apos;). Change the data in the field or remove the index.</source>
        <translation>Οι αλλαγές δεν έγιναν, επειδή θα δημιουργούσαν διπλές τιμές στο ευρετήριο «%1» (πεδίο «%2» του πίνακα «%3»). Αλλάξτε τα δεδομένα του πεδίου ή καταργήστε το ευρετήριο.</translation>
    </message>
    <message>
        <source>Cannot change &apos;%1&apos;: the file was moved or deleted after it was opened.</source>
        <translation>Δεν είναι δυνατή η αλλαγή του «%1»: το αρχείο μετακινήθηκε ή διαγράφηκε αφού άνοιξε.</translation>
    </message>
    <message>
        <source>A disk or network failure stopped the work on &apos;%1&apos;%2.</source>
        <translation>Ένα σφάλμα του δίσκου ή του δικτύου διέκοψε την εργασία στο «%1»%2.</translation>
    </message>
    <message>
        <source>: the disk is full</source>
        <translation>: ο δίσκος είναι γεμάτος</translation>
    </message>
    <message>
        <source>Cannot change &apos;%1&apos;: the database is read-only.</source>
        <translation>Δεν είναι δυνατή η αλλαγή του «%1»: η βάση δεδομένων είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid path: the name is too long for the file system.</source>
        <translation>Το «%1» δεν είναι έγκυρη διαδρομή: το όνομα είναι πολύ μεγάλο για το σύστημα αρχείων.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid path: the directory &apos;%2&apos; does not exist.</source>
        <translation>Το «%1» δεν είναι έγκυρη διαδρομή: ο φάκελος «%2» δεν υπάρχει.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another process and cannot be opened now.</source>
        <translation>Το «%1» χρησιμοποιείται από άλλη διεργασία, οπότε δεν είναι δυνατό το άνοιγμά του τώρα.</translation>
    </message>
    <message>
        <source>Cannot create &apos;%1&apos;: %2.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a database of this engine: it is no plain file.</source>
        <translation>Το «%1» δεν είναι βάση δεδομένων αυτού του προγράμματος: δεν είναι απλό αρχείο.</translation>
    </message>
    <message>
        <source>The entry was deleted by another user, so %1.</source>
        <translation>Η καταχώριση διαγράφηκε από άλλον χρήστη, οπότε %1.</translation>
    </message>
    <message>
        <source>The entry was changed by another user after it was shown, so %1.</source>
        <translation>Η καταχώριση τροποποιήθηκε από άλλον χρήστη αφού εμφανίστηκε, οπότε %1.</translation>
    </message>
    <message>
        <source>It now reads: %1.</source>
        <translation>Τώρα περιέχει: %1.</translation>
    </message>
    <message>
        <source>the changes to it were not saved</source>
        <translation>οι αλλαγές σε αυτήν δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>it was not deleted</source>
        <translation>δεν διαγράφηκε</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a database of this engine, or it is damaged.</source>
        <translation>Το «%1» δεν είναι βάση δεδομένων αυτού του προγράμματος ή είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>There is not enough memory for the work on &apos;%1&apos;.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για την εργασία στο «%1».</translation>
    </message>
    <message>
        <source>The work on &apos;%1&apos; went far beyond what a phone book needs, so the engine stopped it.</source>
        <translation>Η εργασία στο «%1» ξεπέρασε κατά πολύ όσα χρειάζεται ένας τηλεφωνικός κατάλογος, οπότε διακόπηκε.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is locked by another process just now; try again.</source>
        <translation>Το «%1» είναι κλειδωμένο αυτή τη στιγμή από άλλη διεργασία· δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Telephone Directory</source>
        <translation>Τηλεφωνικός κατάλογος</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Έκδοση 1.2</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Search Telephone Directory</source>
        <translation>Αναζήτηση στον τηλεφωνικό κατάλογο</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Telephone Number</source>
        <translation>Αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>Other Telephone Numbers</source>
        <translation>Άλλα τηλέφωνα</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Διεύθυνση κατοικίας</translation>
    </message>
    <message>
        <source>Other Informations</source>
        <translation>Άλλες πληροφορίες</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>The directory &quot;%1&quot; cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του φακέλου «%1».</translation>
    </message>
    <message>
        <source>It may have been moved or deleted.</source>
        <translation>Ίσως μετακινήθηκε ή διαγράφηκε.</translation>
    </message>
    <message>
        <source>The changes to this entry could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών σε αυτή την καταχώριση.</translation>
    </message>
    <message>
        <source>Close the window and discard them?</source>
        <translation>Να κλείσει το παράθυρο και να απορριφθούν;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this record?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτή την καταχώριση;</translation>
    </message>
    <message>
        <source>No matching Records found !</source>
        <translation>Δεν βρέθηκαν καταχωρίσεις που να ταιριάζουν!</translation>
    </message>
    <message>
        <source>1 Record Found</source>
        <translation>Βρέθηκε 1 καταχώριση</translation>
    </message>
    <message>
        <source>%1 Records found</source>
        <translation>Βρέθηκαν %1 καταχωρίσεις</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (μόνο για ανάγνωση)</translation>
    </message>
    <message>
        <source>Empty: press Insert</source>
        <translation>Κενός: πατήστε «Προσθήκη»</translation>
    </message>
    <message>
        <source>This phone book has no entries yet: press Insert to add the first one.</source>
        <translation>Αυτός ο τηλεφωνικός κατάλογος δεν έχει ακόμη καταχωρίσεις: πατήστε «Προσθήκη» για να προσθέσετε την πρώτη.</translation>
    </message>
    <message>
        <source>Add the entry again as it is on the screen? No drops your changes.</source>
        <translation>Να προστεθεί ξανά η καταχώριση όπως είναι στην οθόνη; Με το «Όχι» οι αλλαγές σας απορρίπτονται.</translation>
    </message>
</context>
<context>
    <name>frmInsert</name>
    <message>
        <source>Insert New Record</source>
        <translation>Νέα καταχώριση</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Telephone Number</source>
        <translation>Αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>Other Telephone Numbers</source>
        <translation>Άλλα τηλέφωνα</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Διεύθυνση κατοικίας</translation>
    </message>
    <message>
        <source>Other Informations</source>
        <translation>Άλλες πληροφορίες</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Telephone Number and a Last Name fields cannot be NULL !</source>
        <translation>Τα πεδία «Αριθμός τηλεφώνου» και «Επώνυμο» δεν μπορούν να μείνουν κενά!</translation>
    </message>
    <message>
        <source>This telephone number already exists</source>
        <translation>Αυτός ο αριθμός τηλεφώνου υπάρχει ήδη</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>List of Entries</source>
        <translation>Λίστα καταχωρίσεων</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Φίλτρο:</translation>
    </message>
    <message>
        <source>Part of a last name, first name or telephone number</source>
        <translation>Μέρος επωνύμου, ονόματος ή αριθμού τηλεφώνου</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Εκτύπωση...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Εξαγωγή ως P&amp;DF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Καταχωρίσεις</translation>
    </message>
    <message>
        <source>List of Entries - %1</source>
        <translation>Λίστα καταχωρίσεων - %1</translation>
    </message>
    <message>
        <source>The phone book &quot;%1&quot; cannot be listed.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση του τηλεφωνικού καταλόγου «%1» σε λίστα.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a phone book.</source>
        <translation>Το «%1» δεν είναι τηλεφωνικός κατάλογος.</translation>
    </message>
    <message>
        <source>unfinished pattern</source>
        <translation>ημιτελές μοτίβο</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>… of %1</source>
        <translation>… από %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Αντιγραφή αριθμού</translation>
    </message>
    <message>
        <source>Write E-mail</source>
        <translation>Σύνταξη email</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Εξαγωγή ως PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The list was written to &quot;%1&quot;.</source>
        <translation>Η λίστα γράφτηκε στο «%1».</translation>
    </message>
    <message>
        <source>The entries cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση των καταχωρίσεων.</translation>
    </message>
</context>
<context>
    <name>frmNew</name>
    <message>
        <source>Create New Telephone Directory</source>
        <translation>Δημιουργία νέου τηλεφωνικού καταλόγου</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Zelbo Phone Book (*.zdx)</source>
        <translation>Κατάλογος Zelbo (*.zdx)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Όλα τα αρχεία (*.*)</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Open Telephone Directory</source>
        <translation>Άνοιγμα τηλεφωνικού καταλόγου</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Zelbo Phone Book (*.zdx)</source>
        <translation>Κατάλογος Zelbo (*.zdx)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>The directory %1 cannot be made the current directory: %2</source>
        <translation>Δεν είναι δυνατό να γίνει ο φάκελος %1 τρέχων φάκελος: %2</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Search Telephone Directory</source>
        <translation>Αναζήτηση στον τηλεφωνικό κατάλογο</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Telephone Number</source>
        <translation>Αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>phonebook</name>
    <message>
        <source>Database already exists.Overwrite?</source>
        <translation>Η βάση δεδομένων υπάρχει ήδη. Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not deleted: %2.</source>
        <translation>Το «%1» δεν διαγράφηκε: %2.</translation>
    </message>
    <message>
        <source>No file has been changed.</source>
        <translation>Κανένα αρχείο δεν άλλαξε.</translation>
    </message>
    <message>
        <source>The phone book &quot;%1&quot; could not be created.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του τηλεφωνικού καταλόγου «%1».</translation>
    </message>
    <message>
        <source>Unrecognized database format!</source>
        <translation>Άγνωστη μορφή βάσης δεδομένων!</translation>
    </message>
    <message>
        <source>Not a Zelbo Phone Book, or file is corrupt.</source>
        <translation>Δεν είναι τηλεφωνικός κατάλογος Zelbo ή το αρχείο είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>The phone book &quot;%1&quot; could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του τηλεφωνικού καταλόγου «%1».</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>είναι φάκελος</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>είναι μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>το χρησιμοποιεί άλλο πρόγραμμα</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Σφάλμα #</translation>
    </message>
    <message>
        <source>E-Mail %1 and report this error, please.</source>
        <translation>Στείλτε email στο %1 για να αναφέρετε αυτό το σφάλμα.</translation>
    </message>
    <message>
        <source>Invalid Drive Letter or Path.</source>
        <translation>Μη έγκυρο γράμμα μονάδας δίσκου ή μη έγκυρη διαδρομή.</translation>
    </message>
    <message>
        <source>The phone book &quot;%1&quot; exists already on its server: choose another name.</source>
        <translation>Ο κατάλογος «%1» υπάρχει ήδη στον διακομιστή του: επιλέξτε άλλο όνομα.</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>The phone book is not open.</source>
        <translation>Ο τηλεφωνικός κατάλογος δεν είναι ανοιχτός.</translation>
    </message>
    <message>
        <source>Close this window and open the phone book again.</source>
        <translation>Κλείστε αυτό το παράθυρο και ανοίξτε ξανά τον τηλεφωνικό κατάλογο.</translation>
    </message>
</context>
</TS>
