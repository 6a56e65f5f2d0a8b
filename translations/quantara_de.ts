<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpContents</name>
    <message>
        <source>Quantara Help</source>
        <translation>Quantara-Hilfe</translation>
    </message>
    <message>
        <source>Converting a value</source>
        <translation>Einen Wert umrechnen</translation>
    </message>
    <message>
        <source>Numbers and expressions</source>
        <translation>Zahlen und Ausdrücke</translation>
    </message>
    <message>
        <source>Result formats</source>
        <translation>Ergebnisformate</translation>
    </message>
    <message>
        <source>Showing all results</source>
        <translation>Alle Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Favorites, hidden units and quick conversion</source>
        <translation>Favoriten, ausgeblendete Einheiten und Schnellumrechnung</translation>
    </message>
    <message>
        <source>Conversions in words</source>
        <translation>Umrechnungen in Worten</translation>
    </message>
    <message>
        <source>Locating a unit or a category</source>
        <translation>Eine Einheit oder Kategorie suchen</translation>
    </message>
    <message>
        <source>Custom units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>Custom categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Result Format</source>
        <translation>Ergebnisformat</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Category Order</source>
        <translation>Kategorie-Reihenfolge</translation>
    </message>
    <message>
        <source>Metric prefixes</source>
        <translation>SI-Vorsätze</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Menus and commands</source>
        <translation>Menüs und Befehle</translation>
    </message>
    <message>
        <source>Where your settings are kept</source>
        <translation>Wo Ihre Einstellungen gespeichert werden</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>invalid or incomplete expression</source>
        <translation>ungültiger oder unvollständiger Ausdruck</translation>
    </message>
    <message>
        <source>result too large</source>
        <translation>Ergebnis zu groß</translation>
    </message>
    <message>
        <source>error finding atmospheric value</source>
        <translation>Fehler beim Bestimmen des atmosphärischen Werts</translation>
    </message>
    <message>
        <source>source value must be &gt;= 0 and &lt;= 100 percent</source>
        <translation>der Ausgangswert muss &gt;= 0 und &lt;= 100 Prozent sein</translation>
    </message>
    <message>
        <source>source value must be &gt;= 0 and &lt; 90 degrees</source>
        <translation>der Ausgangswert muss &gt;= 0 und &lt; 90 Grad sein</translation>
    </message>
    <message>
        <source>invalid binary number</source>
        <translation>ungültige Binärzahl</translation>
    </message>
    <message>
        <source>invalid octal number</source>
        <translation>ungültige Oktalzahl</translation>
    </message>
    <message>
        <source>invalid decimal number</source>
        <translation>ungültige Dezimalzahl</translation>
    </message>
    <message>
        <source>invalid hexadecimal number</source>
        <translation>ungültige Hexadezimalzahl</translation>
    </message>
    <message>
        <source>invalid Roman numeral</source>
        <translation>ungültige römische Zahl</translation>
    </message>
    <message>
        <source>unknown unit %1; did you mean %2?</source>
        <translation>unbekannte Einheit %1; meinten Sie %2?</translation>
    </message>
    <message>
        <source>a value converts without a unit only into %1 or %2: %3 is in %4</source>
        <translation>ein Wert ohne Einheit lässt sich nur in %1 oder %2 umrechnen: %3 gehört zu %4</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) share no category</source>
        <translation>%1 (%2) und %3 (%4) haben keine gemeinsame Kategorie</translation>
    </message>
    <message>
        <source>read %1 as %2; for %3 write %4</source>
        <translation>%1 als %2 gelesen; für %3 schreiben Sie %4</translation>
    </message>
    <message>
        <source>a unit is missing: type a value and a unit, as in %1</source>
        <translation>es fehlt eine Einheit: Geben Sie einen Wert und eine Einheit ein, etwa %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>unknown unit %1</source>
        <translation>unbekannte Einheit %1</translation>
    </message>
    <message>
        <source>%1 is ambiguous; it can be:</source>
        <translation>%1 ist mehrdeutig; gemeint sein kann:</translation>
    </message>
    <message>
        <source>read as %1; for %2 write %3</source>
        <translation>als %1 gelesen; für %2 schreiben Sie %3</translation>
    </message>
    <message>
        <source>invalid base-%1 number</source>
        <translation>ungültige Zahl zur Basis %1</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the day of exchange rates</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>exchange rates are being fetched already</source>
        <translation>die Wechselkurse werden bereits abgerufen</translation>
    </message>
    <message>
        <source>the rates&apos; address %1 is no web address</source>
        <translation>die Adresse der Kurse, %1, ist keine Webadresse</translation>
    </message>
    <message>
        <source>the network module is missing</source>
        <translation>das Netzwerkmodul fehlt</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>the exchange was broken off</source>
        <translation>die Übertragung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the server sent a redirect that is not followed</source>
        <translation>der Server leitete auf eine Adresse um, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>this system offers no secure connections</source>
        <translation>dieses System bietet keine sicheren Verbindungen</translation>
    </message>
    <message>
        <source>the reply&apos;s head is too large</source>
        <translation>der Kopf der Antwort ist zu groß</translation>
    </message>
    <message>
        <source>the reply is no web page</source>
        <translation>die Antwort ist keine Webseite</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>der Server antwortete mit Status %1</translation>
    </message>
    <message>
        <source>the reply is larger than %1 bytes</source>
        <translation>die Antwort ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>the reply is broken</source>
        <translation>die Antwort ist fehlerhaft</translation>
    </message>
    <message>
        <source>the reply was cut short</source>
        <translation>die Antwort brach vorzeitig ab</translation>
    </message>
    <message>
        <source>the connection failed</source>
        <translation>die Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the answer is too large for a rates file</source>
        <translation>die Antwort ist zu groß für eine Kursdatei</translation>
    </message>
    <message>
        <source>the rates&apos; date %1 is not a date</source>
        <translation>das Datum der Kurse, %1, ist kein Datum</translation>
    </message>
    <message>
        <source>the answer lists a currency code that is none</source>
        <translation>die Antwort nennt einen ungültigen Währungscode</translation>
    </message>
    <message>
        <source>the rate of %1 is not a positive number</source>
        <translation>der Kurs von %1 ist keine positive Zahl</translation>
    </message>
    <message>
        <source>the answer lists too many currencies</source>
        <translation>die Antwort nennt zu viele Währungen</translation>
    </message>
    <message>
        <source>the answer lists %1 twice</source>
        <translation>die Antwort nennt %1 zweimal</translation>
    </message>
    <message>
        <source>the answer holds no dated rates</source>
        <translation>die Antwort enthält keine datierten Kurse</translation>
    </message>
    <message>
        <source>the answer is incomplete</source>
        <translation>die Antwort ist unvollständig</translation>
    </message>
    <message>
        <source>the answer holds no rates</source>
        <translation>die Antwort enthält keine Kurse</translation>
    </message>
    <message>
        <source>no exchange rates have been fetched yet</source>
        <translation>es wurden noch keine Wechselkurse abgerufen</translation>
    </message>
    <message>
        <source>the answer is dated %1, which has not come yet</source>
        <translation>die Antwort trägt das Datum %1, das noch in der Zukunft liegt</translation>
    </message>
    <message>
        <source>the answer (%1) is older than the rates kept (%2)</source>
        <translation>die Antwort (%1) ist älter als die gespeicherten Kurse (%2)</translation>
    </message>
    <message>
        <source>%1 is no rates file</source>
        <translation>%1 ist keine Kursdatei</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No exchange rates yet: use %1</source>
        <translation>Noch keine Wechselkurse: Rufen Sie „%1“ auf</translation>
    </message>
    <message>
        <source>Rates of %1, %2</source>
        <translation>Kurse vom %1, %2</translation>
    </message>
    <message>
        <source>European Central Bank</source>
        <translation>Europäische Zentralbank</translation>
    </message>
    <message>
        <source>no exchange rates yet: use %1</source>
        <translation>noch keine Wechselkurse: Rufen Sie „%1“ auf</translation>
    </message>
    <message>
        <source>no rate for this currency in the rates of %1</source>
        <translation>kein Kurs für diese Währung in den Kursen vom %1</translation>
    </message>
</context>
<context>
    <name>Quantara</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Usage: quantara [--quick | --convert PHRASE [--category CATEGORY]]
A desktop unit converter.

  --quick         show the quick conversion: a small window for a conversion in words
                  (&quot;5 mi to km&quot;); Enter copies it, Esc closes it. A running Quantara
                  shows it; otherwise Quantara starts with only that window.
  --convert PHRASE
                  show a conversion in words (&quot;5 mi to km&quot;) as the words field
                  (Ctrl+K) does; a running Quantara switches to it.
  --category CATEGORY
                  with --convert: where the phrase has several readings, take the
                  one in CATEGORY
</source>
        <translation>Aufruf: quantara [--quick | --convert AUSDRUCK [--category KATEGORIE]]
Ein Einheitenumrechner für den Desktop.

  --quick         zeigt die Schnellumrechnung: ein kleines Fenster für eine Umrechnung
                  in Worten („5 Meilen in km“); die Eingabetaste kopiert sie, Esc
                  schließt es. Ein laufendes Quantara zeigt es; sonst startet Quantara
                  nur mit diesem Fenster.
  --convert AUSDRUCK
                  zeigt eine Umrechnung in Worten („5 Meilen in km“) wie das Wortfeld
                  (Strg+K); ein laufendes Quantara wechselt zu ihr.
  --category KATEGORIE
                  mit --convert: hat der Ausdruck mehrere Lesarten, gilt die in
                  KATEGORIE
</translation>
    </message>
    <message>
        <source>  --check-update  ask the maker&apos;s web site for the latest version, print it beside
                  this one and exit (status 1 when no answer came), without a window
</source>
        <translation>  --check-update  fragt die Website des Herstellers nach der neuesten Version, gibt sie
                  neben dieser aus und endet (Status 1, wenn keine Antwort kam), ohne
                  Fenster
</translation>
    </message>
    <message>
        <source>  --update-rates  fetch the exchange rates into the file the window reads, without
                  a window; print their date (YYYY-MM-DD), or the reason they could
                  not be fetched, and exit
  --help          print this help and exit
  --version       print the version and exit
</source>
        <translation>  --update-rates  lädt die Wechselkurse in die Datei, die das Fenster liest, ohne
                  Fenster; gibt ihr Datum (JJJJ-MM-TT) aus oder den Grund, warum sie
                  nicht geladen werden konnten, und endet
  --help          gibt diese Hilfe aus und endet
  --version       gibt die Version aus und endet
</translation>
    </message>
    <message>
        <source>quantara: the network module cannot be loaded: %1</source>
        <translation>quantara: das Netzwerkmodul kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>quantara: --update-rates takes no other option</source>
        <translation>quantara: --update-rates nimmt keine weitere Option an</translation>
    </message>
    <message>
        <source>quantara: the exchange rates could not be updated: %1</source>
        <translation>quantara: die Wechselkurse konnten nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>quantara: unknown option %1</source>
        <translation>quantara: unbekannte Option %1</translation>
    </message>
</context>
<context>
    <name>TCategoryList</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
</context>
<context>
    <name>TConversionPanel</name>
    <message>
        <source>Value to convert</source>
        <translation>Umzurechnender Wert</translation>
    </message>
    <message>
        <source>Converts to</source>
        <translation>Wird umgerechnet in</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Absolute Pressure</source>
        <translation>Absolutdruck</translation>
    </message>
    <message>
        <source>Gauge Pressure</source>
        <translation>Überdruck</translation>
    </message>
    <message>
        <source>Input pressure kind</source>
        <translation>Druckart der Eingabe</translation>
    </message>
    <message>
        <source>Output pressure kind</source>
        <translation>Druckart des Ergebnisses</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Convert from</source>
        <translation>Umrechnen von</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Umrechnen in</translation>
    </message>
    <message>
        <source>Enter a decimal number or a fraction</source>
        <translation>Geben Sie eine Dezimalzahl oder einen Bruch ein</translation>
    </message>
    <message>
        <source>Fraction hint</source>
        <translation>Hinweis zu Brüchen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Wechselkurse</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>Update &amp;Exchange Rates</source>
        <translation>Wechselkurse ak&amp;tualisieren</translation>
    </message>
    <message>
        <source>Update Exchange Rates|Fetches the latest exchange rates of the European Central Bank</source>
        <translation>Wechselkurse aktualisieren|Ruft die neuesten Wechselkurse der Europäischen Zentralbank ab</translation>
    </message>
    <message>
        <source>&amp;Invert Conversion</source>
        <translation>&amp;Umrechnung umkehren</translation>
    </message>
    <message>
        <source>Invert Conversion</source>
        <translation>Umrechnung umkehren</translation>
    </message>
    <message>
        <source>Clear Input &amp;Field</source>
        <translation>Eingabe&amp;feld leeren</translation>
    </message>
    <message>
        <source>Clear Conversion &amp;Memory</source>
        <translation>Umrechnungs&amp;speicher löschen</translation>
    </message>
    <message>
        <source>Convert &amp;Words...</source>
        <translation>In &amp;Worten umrechnen...</translation>
    </message>
    <message>
        <source>Convert Words|Types a conversion in words, such as 5 mi to km</source>
        <translation>In Worten umrechnen|Nimmt eine Umrechnung in Worten an, etwa 5 mi in km</translation>
    </message>
    <message>
        <source>Locate &amp;Unit...</source>
        <translation>Ein&amp;heit suchen...</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Locate &amp;Category...</source>
        <translation>&amp;Kategorie suchen...</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Kategorie suchen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Sort Units Alphabetically</source>
        <translation>Einheiten alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Show All Results</source>
        <translation>Alle Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>F&amp;avorites Only</source>
        <translation>Nur F&amp;avoriten</translation>
    </message>
    <message>
        <source>Favorites Only|With all results shown, shows the favorite units only</source>
        <translation>Nur Favoriten|Zeigt bei allen Ergebnissen nur die Favoriten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Ausschneiden|Schneidet die Markierung aus und legt sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Kopieren|Kopiert die Markierung und legt sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>C&amp;opy Conversion</source>
        <translation>&amp;Umrechnung kopieren</translation>
    </message>
    <message>
        <source>Copy Conversion</source>
        <translation>Umrechnung kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Einfügen|Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Select All|Selects the entire document</source>
        <translation>Alles markieren|Markiert den gesamten Text</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete|Erases the selection</source>
        <translation>Löschen|Löscht die Markierung</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo|Reverts the last action</source>
        <translation>Rückgängig|Macht die letzte Aktion rückgängig</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Einheiten...</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>&amp;Categories...</source>
        <translation>&amp;Kategorien...</translation>
    </message>
    <message>
        <source>Custom Categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>&amp;Hidden Units...</source>
        <translation>&amp;Ausgeblendete Einheiten...</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>&amp;Metric Prefixes</source>
        <translation>&amp;SI-Vorsätze</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>SI-Vorsätze</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfeinhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Check for &amp;Updated Version...</source>
        <translation>Nach &amp;neuer Version suchen...</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>&amp;Häufig gestellte Fragen</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>An&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Referenz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
    <message>
        <source>S&amp;ort Units Alphabetically</source>
        <translation>Einheiten alphabetisch s&amp;ortieren</translation>
    </message>
    <message>
        <source>&amp;Show All Results</source>
        <translation>Alle Ergebnisse an&amp;zeigen</translation>
    </message>
    <message>
        <source>Corvane Software &amp;Web Site</source>
        <translation>&amp;Website von Corvane Software</translation>
    </message>
</context>
<context>
    <name>TQuickConvert</name>
    <message>
        <source>Quick Convert</source>
        <translation>Schnellumrechnung</translation>
    </message>
    <message>
        <source>Conversion in words</source>
        <translation>Umrechnung in Worten</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>5 mi to km</source>
        <translation>5 mi in km</translation>
    </message>
</context>
<context>
    <name>TRunner</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Open in Quantara</source>
        <translation>In Quantara öffnen</translation>
    </message>
</context>
<context>
    <name>TSearchService</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation>%1: %2 in %3</translation>
    </message>
</context>
<context>
    <name>TWordsBar</name>
    <message>
        <source>Type a value and two units, as in &quot;5 mi to km&quot;, &quot;100 °F in °C&quot;, &quot;3.5 GB to MiB&quot; or &quot;3 dry pt to L&quot;; a value and one unit (&quot;12 inches&quot;) shows every unit.</source>
        <translation>Geben Sie einen Wert und zwei Einheiten ein, etwa „5 mi in km“, „100 °F in °C“, „3,5 GB in MiB“ oder „3 dry pt in L“; ein Wert mit einer Einheit („12 Zoll“) zeigt alle Einheiten.</translation>
    </message>
    <message>
        <source>Convert Words</source>
        <translation>In Worten umrechnen</translation>
    </message>
    <message>
        <source>Conversion in words</source>
        <translation>Umrechnung in Worten</translation>
    </message>
    <message>
        <source>What the conversion in words found</source>
        <translation>Was die Umrechnung in Worten gefunden hat</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Unit words</source>
        <translation>Einheitennamen</translation>
    </message>
    <message>
        <source>5 mi to km</source>
        <translation>5 mi in km</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number here: the decimal separator is &quot;%2&quot;.</source>
        <translation>„%1“ ist hier keine Zahl: Das Dezimaltrennzeichen ist „%2“.</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo von %1</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Schreibt eine E-Mail an den Hersteller</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Öffnet die Website des Herstellers</translation>
    </message>
    <message>
        <source>Version and build date</source>
        <translation>Version und Erstellungsdatum</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Version %1 - %2</translation>
    </message>
    <message>
        <source>Visit the %1 web site.</source>
        <translation>Die Website von %1 besuchen.</translation>
    </message>
    <message>
        <source>Visit the Quantara web page.</source>
        <translation>Die Webseite von Quantara besuchen.</translation>
    </message>
</context>
<context>
    <name>Tfrm_AddCustCat</name>
    <message>
        <source>Add Custom Category</source>
        <translation>Eigene Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name of Category:</source>
        <translation>&amp;Name der Kategorie:</translation>
    </message>
    <message>
        <source>Name of Category:</source>
        <translation>Name der Kategorie:</translation>
    </message>
    <message>
        <source>Name of Category</source>
        <translation>Name der Kategorie</translation>
    </message>
    <message>
        <source>The category name you have chosen already belongs to another category.  You must choose a unique name for this category.</source>
        <translation>Der gewählte Name gehört bereits zu einer anderen Kategorie.  Wählen Sie für diese Kategorie einen eindeutigen Namen.</translation>
    </message>
</context>
<context>
    <name>Tfrm_AddCustUnit</name>
    <message>
        <source>Add Custom Unit</source>
        <translation>Eigene Einheit hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name of Unit:</source>
        <translation>&amp;Name der Einheit:</translation>
    </message>
    <message>
        <source>Name of Unit:</source>
        <translation>Name der Einheit:</translation>
    </message>
    <message>
        <source>Name of Unit</source>
        <translation>Name der Einheit</translation>
    </message>
    <message>
        <source>&amp;One of These Units is Equal To:</source>
        <translation>&amp;Eine dieser Einheiten entspricht:</translation>
    </message>
    <message>
        <source>One of These Units is Equal To:</source>
        <translation>Eine dieser Einheiten entspricht:</translation>
    </message>
    <message>
        <source>One of These Units is Equal To</source>
        <translation>Eine dieser Einheiten entspricht</translation>
    </message>
    <message>
        <source>Unit the value is given in</source>
        <translation>Einheit des angegebenen Werts</translation>
    </message>
    <message>
        <source>(Base Unit)</source>
        <translation>(Basiseinheit)</translation>
    </message>
    <message>
        <source>The unit name you have chosen already belongs to another unit in this category.  You must choose a unique name for this unit.</source>
        <translation>Der gewählte Name gehört bereits zu einer anderen Einheit dieser Kategorie.  Wählen Sie für diese Einheit einen eindeutigen Namen.</translation>
    </message>
    <message>
        <source>You cannot base a unit&apos;s value on itself.  You must choose a different unit.</source>
        <translation>Der Wert einer Einheit kann nicht auf ihr selbst beruhen.  Wählen Sie eine andere Einheit.</translation>
    </message>
    <message>
        <source>The value you have entered for this unit is not a valid number or expression.</source>
        <translation>Der eingegebene Wert für diese Einheit ist keine gültige Zahl und kein gültiger Ausdruck.</translation>
    </message>
    <message>
        <source>The value for a unit cannot be zero.</source>
        <translation>Der Wert einer Einheit darf nicht null sein.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Base</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tfrm_CheckForUpdate</name>
    <message>
        <source>Check For Update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Opens the download page</source>
        <translation>Öffnet die Download-Seite</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This is a beta version. It is recommended that you check often for a newer version from the %1 web site:</source>
        <translation>Dies ist eine Betaversion. Sehen Sie bitte regelmäßig auf der Website von %1 nach einer neueren Version:</translation>
    </message>
    <message>
        <source>You are using version: %1
Latest version available: %2</source>
        <translation>Ihre Version: %1
Neueste verfügbare Version: %2</translation>
    </message>
    <message>
        <source>&lt;unknown&gt;</source>
        <translation>&lt;unbekannt&gt;</translation>
    </message>
    <message>
        <source>This version of %1 was released on %2.</source>
        <translation>Diese Version von %1 wurde am %2 veröffentlicht.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
</context>
<context>
    <name>Tfrm_CustCats</name>
    <message>
        <source>Custom Categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>Custom &amp;Categories:</source>
        <translation>Eigene &amp;Kategorien:</translation>
    </message>
    <message>
        <source>Custom Categories:</source>
        <translation>Eigene Kategorien:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source># Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Custom categories</source>
        <translation>Eigene Kategorien</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hinzu&amp;fügen...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>E&amp;inheiten...</translation>
    </message>
    <message>
        <source>Rename Custom Category</source>
        <translation>Eigene Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected category and all of its units?</source>
        <translation>Möchten Sie die ausgewählte Kategorie mit allen ihren Einheiten wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>Tfrm_CustUnits</name>
    <message>
        <source>Custom Units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>Custom &amp;Units In:</source>
        <translation>Eigene &amp;Einheiten in:</translation>
    </message>
    <message>
        <source>Custom Units In:</source>
        <translation>Eigene Einheiten in:</translation>
    </message>
    <message>
        <source>Custom Units In</source>
        <translation>Eigene Einheiten in</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Custom units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hinzu&amp;fügen...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Entfe&amp;rnen</translation>
    </message>
    <message>
        <source>(Base Unit)</source>
        <translation>(Basiseinheit)</translation>
    </message>
    <message>
        <source>You are about to add the first unit for this category.  Please specify a name for this base unit, but not the value.</source>
        <translation>Sie fügen die erste Einheit dieser Kategorie hinzu.  Geben Sie bitte einen Namen für diese Basiseinheit an, aber keinen Wert.</translation>
    </message>
    <message>
        <source>Modify Custom Unit</source>
        <translation>Eigene Einheit ändern</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected unit?</source>
        <translation>Möchten Sie die ausgewählte Einheit wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Help</name>
    <message>
        <source>Quantara Help</source>
        <translation>Quantara-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vor (Alt+Rechts)</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find text in this page (Ctrl+F)</source>
        <translation>Text auf dieser Seite suchen (Strg+F)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Vor&amp;herige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Previous (Shift+F3)</source>
        <translation>Vorherige (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next (F3)</source>
        <translation>Nächste (F3)</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>Tfrm_HiddenUnits</name>
    <message>
        <source>Hidden Units</source>
        <translation>Ausgeblendete Einheiten</translation>
    </message>
    <message>
        <source>&amp;Units hidden from the lists:</source>
        <translation>In den Listen ausgeblendete &amp;Einheiten:</translation>
    </message>
    <message>
        <source>Units hidden from the lists</source>
        <translation>In den Listen ausgeblendete Einheiten</translation>
    </message>
    <message>
        <source>&amp;Show Again</source>
        <translation>&amp;Wieder anzeigen</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Wieder anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;All Again</source>
        <translation>&amp;Alle wieder anzeigen</translation>
    </message>
    <message>
        <source>Show All Again</source>
        <translation>Alle wieder anzeigen</translation>
    </message>
</context>
<context>
    <name>Tfrm_Locate</name>
    <message>
        <source>Locate</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Text to Search For:</source>
        <translation>&amp;Gesuchter Text:</translation>
    </message>
    <message>
        <source>Text to Search For:</source>
        <translation>Gesuchter Text:</translation>
    </message>
    <message>
        <source>Text to Search For</source>
        <translation>Gesuchter Text</translation>
    </message>
    <message>
        <source>&amp;Search Style:</source>
        <translation>Such&amp;art:</translation>
    </message>
    <message>
        <source>Search Style:</source>
        <translation>Suchart:</translation>
    </message>
    <message>
        <source>Search Style</source>
        <translation>Suchart</translation>
    </message>
    <message>
        <source>Search Entire Name</source>
        <translation>Im ganzen Namen suchen</translation>
    </message>
    <message>
        <source>Search Start of Name Only</source>
        <translation>Nur am Namensanfang suchen</translation>
    </message>
    <message>
        <source>Search &amp;Results:</source>
        <translation>Such&amp;ergebnisse:</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Suchergebnisse:</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Search statistics</source>
        <translation>Suchstatistik</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Kategorie suchen</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) from </source>
        <translation>
            <numerusform>%n Einheit aus </numerusform>
            <numerusform>%n Einheiten aus </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) displayed.</source>
        <translation>
            <numerusform>%n Kategorie wird angezeigt.</numerusform>
            <numerusform>%n Kategorien werden angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>(update failed: %1)</source>
        <translation>(Aktualisierung fehlgeschlagen: %1)</translation>
    </message>
    <message>
        <source>The exchange rates could not be updated: %1.

The rates kept so far stay in use.</source>
        <translation>Die Wechselkurse konnten nicht aktualisiert werden: %1.

Die bisherigen Kurse bleiben in Gebrauch.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <source>You cannot invert conversions in this category.</source>
        <translation>In dieser Kategorie lassen sich Umrechnungen nicht umkehren.</translation>
    </message>
    <message>
        <source>Save Dump File As</source>
        <translation>Katalogauszug speichern unter</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <translation>Aus den &amp;Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to &amp;Favorites</source>
        <translation>Zu den &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Hide Unit</source>
        <translation>Einheit &amp;ausblenden</translation>
    </message>
    <message>
        <source>The unit &quot;%1&quot; cannot be hidden: at least two units of a category stay shown.</source>
        <translation>Die Einheit „%1“ lässt sich nicht ausblenden: Mindestens zwei Einheiten einer Kategorie bleiben sichtbar.</translation>
    </message>
    <message>
        <source>Result Format for &quot;%1&quot;</source>
        <translation>Ergebnisformat für „%1“</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Nachkommastellen</translation>
    </message>
    <message>
        <source>Use the &amp;General Format</source>
        <translation>Allgemeines Format &amp;verwenden</translation>
    </message>
    <message>
        <source>Unable to start the Calculator program.</source>
        <translation>Der Rechner konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Quick Convert</source>
        <translation>&amp;Schnellumrechnung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Name the unit to convert to, as in &quot;5 mi to km&quot;.</source>
        <translation>Nennen Sie die Zieleinheit, etwa „5 mi in km“.</translation>
    </message>
    <message>
        <source>The unit &quot;%1&quot; was hidden; it is shown again. &quot;Hide Unit&quot; in its context menu hides it once more.</source>
        <translation>Die Einheit „%1“ war ausgeblendet; sie wird wieder angezeigt. „Einheit ausblenden“ in ihrem Kontextmenü blendet sie erneut aus.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preferences</name>
    <message>
        <source>Exchange Rates</source>
        <translation>Wechselkurse</translation>
    </message>
    <message>
        <source>&amp;Fetch exchange rates when outdated</source>
        <translation>Veraltete Wechselkurse &amp;abrufen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>Show All &amp;Results</source>
        <translation>Alle &amp;Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Multiline &amp;Category Selection Index Tabs</source>
        <translation>&amp;Kategorie-Reiter in mehreren Zeilen</translation>
    </message>
    <message>
        <source>Close to tra&amp;y</source>
        <translation>Beim Schließen in den Info&amp;bereich</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Sort &amp;Units Alphabetically</source>
        <translation>E&amp;inheiten alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Sort C&amp;ategories Alphabetically</source>
        <translation>Ka&amp;tegorien alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Calculator Program</source>
        <translation>Rechnerprogramm</translation>
    </message>
    <message>
        <source>&amp;Default Windows Calculator</source>
        <translation>&amp;Windows-Rechner</translation>
    </message>
    <message>
        <source>&amp;Default Calculator</source>
        <translation>&amp;Standardrechner</translation>
    </message>
    <message>
        <source>&amp;Other Program:</source>
        <translation>Anderes &amp;Programm:</translation>
    </message>
    <message>
        <source>Calculator program file</source>
        <translation>Programmdatei des Rechners</translation>
    </message>
    <message>
        <source>Select Calculator Program</source>
        <translation>Rechnerprogramm auswählen</translation>
    </message>
    <message>
        <source>All Programs (*.exe);;All Files (*.*)</source>
        <translation>Alle Programme (*.exe);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Result Format</source>
        <translation>Ergebnisformat</translation>
    </message>
    <message>
        <source>Result Number Format</source>
        <translation>Zahlenformat des Ergebnisses</translation>
    </message>
    <message>
        <source>&amp;AutoFormat</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Wissenschaftlich</translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation>&amp;Festkomma</translation>
    </message>
    <message>
        <source>Fixed with &amp;Thousands Separators</source>
        <translation>Festkomma mit &amp;Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Display Precision</source>
        <translation>Anzeigegenauigkeit</translation>
    </message>
    <message>
        <source>&amp;Decimal Places to Display:</source>
        <translation>&amp;Nachkommastellen:</translation>
    </message>
    <message>
        <source>Decimal Places to Display</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Use for the category on display &amp;only</source>
        <translation>Nur für die angezeigte &amp;Kategorie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview of the result format</source>
        <translation>Vorschau des Ergebnisformats</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Sample 123.456</source>
        <translation>Beispiel 123,456</translation>
    </message>
    <message>
        <source>Text Fields and Lists</source>
        <translation>Textfelder und Listen</translation>
    </message>
    <message>
        <source>Font of the text fields and lists</source>
        <translation>Schriftart der Textfelder und Listen</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Category Selection Index Tabs</source>
        <translation>Kategorie-Reiter</translation>
    </message>
    <message>
        <source>Font of the category selection tabs</source>
        <translation>Schriftart der Kategorie-Reiter</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>&amp;Ändern...</translation>
    </message>
    <message>
        <source>D&amp;efault</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>Category Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Category order</source>
        <translation>Reihenfolge der Kategorien</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>Stan&amp;dard</translation>
    </message>
</context>
</TS>
