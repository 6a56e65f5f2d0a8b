<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HelpContents</name>
    <message>
        <source>Quantara Help</source>
        <translation>Aide de Quantara</translation>
    </message>
    <message>
        <source>Converting a value</source>
        <translation>Convertir une valeur</translation>
    </message>
    <message>
        <source>Numbers and expressions</source>
        <translation>Nombres et expressions</translation>
    </message>
    <message>
        <source>Result formats</source>
        <translation>Formats du résultat</translation>
    </message>
    <message>
        <source>Showing all results</source>
        <translation>Afficher tous les résultats</translation>
    </message>
    <message>
        <source>Favorites, hidden units and quick conversion</source>
        <translation>Favoris, unités masquées et conversion rapide</translation>
    </message>
    <message>
        <source>Conversions in words</source>
        <translation>Conversions en toutes lettres</translation>
    </message>
    <message>
        <source>Locating a unit or a category</source>
        <translation>Rechercher une unité ou une catégorie</translation>
    </message>
    <message>
        <source>Custom units</source>
        <translation>Unités personnalisées</translation>
    </message>
    <message>
        <source>Custom categories</source>
        <translation>Catégories personnalisées</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Result Format</source>
        <translation>Format du résultat</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Category Order</source>
        <translation>Ordre des catégories</translation>
    </message>
    <message>
        <source>Metric prefixes</source>
        <translation>Préfixes SI</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Menus and commands</source>
        <translation>Menus et commandes</translation>
    </message>
    <message>
        <source>Where your settings are kept</source>
        <translation>Où vos réglages sont enregistrés</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>invalid or incomplete expression</source>
        <translation>expression invalide ou incomplète</translation>
    </message>
    <message>
        <source>result too large</source>
        <translation>résultat trop grand</translation>
    </message>
    <message>
        <source>error finding atmospheric value</source>
        <translation>erreur lors du calcul de la valeur atmosphérique</translation>
    </message>
    <message>
        <source>source value must be &gt;= 0 and &lt;= 100 percent</source>
        <translation>la valeur de départ doit être &gt;= 0 et &lt;= 100 pour cent</translation>
    </message>
    <message>
        <source>source value must be &gt;= 0 and &lt; 90 degrees</source>
        <translation>la valeur de départ doit être &gt;= 0 et &lt; 90 degrés</translation>
    </message>
    <message>
        <source>invalid binary number</source>
        <translation>nombre binaire invalide</translation>
    </message>
    <message>
        <source>invalid octal number</source>
        <translation>nombre octal invalide</translation>
    </message>
    <message>
        <source>invalid decimal number</source>
        <translation>nombre décimal invalide</translation>
    </message>
    <message>
        <source>invalid hexadecimal number</source>
        <translation>nombre hexadécimal invalide</translation>
    </message>
    <message>
        <source>invalid Roman numeral</source>
        <translation>nombre romain invalide</translation>
    </message>
    <message>
        <source>unknown unit %1; did you mean %2?</source>
        <translation>unité inconnue %1&#xa0;; vouliez-vous dire %2&#xa0;?</translation>
    </message>
    <message>
        <source>a value converts without a unit only into %1 or %2: %3 is in %4</source>
        <translation>une valeur sans unité ne se convertit qu’en %1 ou en %2&#xa0;: %3 appartient à %4</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) share no category</source>
        <translation>%1 (%2) et %3 (%4) n’ont aucune catégorie en commun</translation>
    </message>
    <message>
        <source>read %1 as %2; for %3 write %4</source>
        <translation>%1 lu comme %2&#xa0;; pour %3, écrivez %4</translation>
    </message>
    <message>
        <source>a unit is missing: type a value and a unit, as in %1</source>
        <translation>il manque une unité&#xa0;: saisissez une valeur et une unité, par exemple %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>unknown unit %1</source>
        <translation>unité inconnue %1</translation>
    </message>
    <message>
        <source>%1 is ambiguous; it can be:</source>
        <translation>%1 est ambigu&#xa0;; il peut s’agir de&#xa0;:</translation>
    </message>
    <message>
        <source>read as %1; for %2 write %3</source>
        <translation>lu comme %1&#xa0;; pour %2, écrivez %3</translation>
    </message>
    <message>
        <source>invalid base-%1 number</source>
        <translation>nombre invalide en base %1</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the day of exchange rates</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>exchange rates are being fetched already</source>
        <translation>les taux de change sont déjà en cours de téléchargement</translation>
    </message>
    <message>
        <source>the rates&apos; address %1 is no web address</source>
        <translation>l&apos;adresse des taux, %1, n&apos;est pas une adresse web</translation>
    </message>
    <message>
        <source>the network module is missing</source>
        <translation>le module réseau est absent</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>pas de réponse en %1 s</translation>
    </message>
    <message>
        <source>the exchange was broken off</source>
        <translation>l&apos;échange a été interrompu</translation>
    </message>
    <message>
        <source>the server sent a redirect that is not followed</source>
        <translation>le serveur a renvoyé vers une adresse qui n&apos;est pas suivie</translation>
    </message>
    <message>
        <source>this system offers no secure connections</source>
        <translation>ce système n&apos;offre pas de connexions sécurisées</translation>
    </message>
    <message>
        <source>the reply&apos;s head is too large</source>
        <translation>l&apos;en-tête de la réponse est trop volumineux</translation>
    </message>
    <message>
        <source>the reply is no web page</source>
        <translation>la réponse n&apos;est pas une page web</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>le serveur a répondu avec le statut %1</translation>
    </message>
    <message>
        <source>the reply is larger than %1 bytes</source>
        <translation>la réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>the reply is broken</source>
        <translation>la réponse est corrompue</translation>
    </message>
    <message>
        <source>the reply was cut short</source>
        <translation>la réponse a été tronquée</translation>
    </message>
    <message>
        <source>the connection failed</source>
        <translation>la connexion a échoué</translation>
    </message>
    <message>
        <source>the answer is too large for a rates file</source>
        <translation>la réponse est trop volumineuse pour un fichier de taux</translation>
    </message>
    <message>
        <source>the rates&apos; date %1 is not a date</source>
        <translation>la date des taux, %1, n&apos;est pas une date</translation>
    </message>
    <message>
        <source>the answer lists a currency code that is none</source>
        <translation>la réponse contient un code de devise non valide</translation>
    </message>
    <message>
        <source>the rate of %1 is not a positive number</source>
        <translation>le taux de %1 n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <source>the answer lists too many currencies</source>
        <translation>la réponse contient trop de devises</translation>
    </message>
    <message>
        <source>the answer lists %1 twice</source>
        <translation>la réponse contient %1 deux fois</translation>
    </message>
    <message>
        <source>the answer holds no dated rates</source>
        <translation>la réponse ne contient aucun taux daté</translation>
    </message>
    <message>
        <source>the answer is incomplete</source>
        <translation>la réponse est incomplète</translation>
    </message>
    <message>
        <source>the answer holds no rates</source>
        <translation>la réponse ne contient aucun taux</translation>
    </message>
    <message>
        <source>no exchange rates have been fetched yet</source>
        <translation>aucun taux de change n&apos;a encore été téléchargé</translation>
    </message>
    <message>
        <source>the answer is dated %1, which has not come yet</source>
        <translation>la réponse est datée du %1, une date encore à venir</translation>
    </message>
    <message>
        <source>the answer (%1) is older than the rates kept (%2)</source>
        <translation>la réponse (%1) est plus ancienne que les taux conservés (%2)</translation>
    </message>
    <message>
        <source>%1 is no rates file</source>
        <translation>%1 n&apos;est pas un fichier de taux</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>No exchange rates yet: use %1</source>
        <translation>Pas encore de taux de change&#xa0;: utilisez «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Rates of %1, %2</source>
        <translation>Taux du %1, %2</translation>
    </message>
    <message>
        <source>European Central Bank</source>
        <translation>Banque centrale européenne</translation>
    </message>
    <message>
        <source>no exchange rates yet: use %1</source>
        <translation>pas encore de taux de change&#xa0;: utilisez «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no rate for this currency in the rates of %1</source>
        <translation>aucun taux pour cette devise dans les taux du %1</translation>
    </message>
</context>
<context>
    <name>Quantara</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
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
        <translation>Utilisation : quantara [--quick | --convert EXPRESSION [--category CATÉGORIE]]
Un convertisseur d&apos;unités pour le bureau.

  --quick         affiche la conversion rapide : une petite fenêtre pour une conversion
                  en toutes lettres (« 5 milles en km ») ; Entrée la copie, Échap la
                  ferme. Un Quantara déjà lancé l&apos;affiche ; sinon Quantara démarre avec
                  cette seule fenêtre.
  --convert EXPRESSION
                  affiche une conversion en toutes lettres (« 5 milles en km ») comme
                  le champ de saisie en mots (Ctrl+K) ; un Quantara déjà lancé y passe.
  --category CATÉGORIE
                  avec --convert : si l&apos;expression a plusieurs lectures, retient celle
                  de CATÉGORIE
</translation>
    </message>
    <message>
        <source>  --check-update  ask the maker&apos;s web site for the latest version, print it beside
                  this one and exit (status 1 when no answer came), without a window
</source>
        <translation>  --check-update  demande au site web de l&apos;éditeur la dernière version, l&apos;affiche à côté
                  de celle-ci et quitte (état 1 sans réponse), sans fenêtre
</translation>
    </message>
    <message>
        <source>  --update-rates  fetch the exchange rates into the file the window reads, without
                  a window; print their date (YYYY-MM-DD), or the reason they could
                  not be fetched, and exit
  --help          print this help and exit
  --version       print the version and exit
</source>
        <translation>  --update-rates  télécharge les taux de change dans le fichier que lit la fenêtre, sans
                  fenêtre ; affiche leur date (AAAA-MM-JJ), ou la raison de l&apos;échec, et
                  quitte
  --help          affiche cette aide et quitte
  --version       affiche la version et quitte
</translation>
    </message>
    <message>
        <source>quantara: the network module cannot be loaded: %1</source>
        <translation>quantara : le module réseau ne peut pas être chargé : %1</translation>
    </message>
    <message>
        <source>quantara: --update-rates takes no other option</source>
        <translation>quantara : --update-rates ne prend aucune autre option</translation>
    </message>
    <message>
        <source>quantara: the exchange rates could not be updated: %1</source>
        <translation>quantara : les taux de change n&apos;ont pas pu être mis à jour : %1</translation>
    </message>
    <message>
        <source>quantara: unknown option %1</source>
        <translation>quantara : option inconnue %1</translation>
    </message>
</context>
<context>
    <name>TCategoryList</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
</context>
<context>
    <name>TConversionPanel</name>
    <message>
        <source>Value to convert</source>
        <translation>Valeur à convertir</translation>
    </message>
    <message>
        <source>Converts to</source>
        <translation>Convertit en</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Absolute Pressure</source>
        <translation>Pression absolue</translation>
    </message>
    <message>
        <source>Gauge Pressure</source>
        <translation>Pression relative</translation>
    </message>
    <message>
        <source>Input pressure kind</source>
        <translation>Type de pression en entrée</translation>
    </message>
    <message>
        <source>Output pressure kind</source>
        <translation>Type de pression en sortie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Convert from</source>
        <translation>Convertir de</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>Enter a decimal number or a fraction</source>
        <translation>Saisissez un nombre décimal ou une fraction</translation>
    </message>
    <message>
        <source>Fraction hint</source>
        <translation>Aide sur les fractions</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Taux de change</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>Update &amp;Exchange Rates</source>
        <translation>Mettre à &amp;jour les taux de change</translation>
    </message>
    <message>
        <source>Update Exchange Rates|Fetches the latest exchange rates of the European Central Bank</source>
        <translation>Mettre à jour les taux de change|Récupère les derniers taux de change de la Banque centrale européenne</translation>
    </message>
    <message>
        <source>&amp;Invert Conversion</source>
        <translation>&amp;Inverser la conversion</translation>
    </message>
    <message>
        <source>Invert Conversion</source>
        <translation>Inverser la conversion</translation>
    </message>
    <message>
        <source>Clear Input &amp;Field</source>
        <translation>Effacer le champ de &amp;saisie</translation>
    </message>
    <message>
        <source>Clear Conversion &amp;Memory</source>
        <translation>Effacer la &amp;mémoire des conversions</translation>
    </message>
    <message>
        <source>Convert &amp;Words...</source>
        <translation>Convertir une p&amp;hrase...</translation>
    </message>
    <message>
        <source>Convert Words|Types a conversion in words, such as 5 mi to km</source>
        <translation>Convertir une phrase|Saisit une conversion en toutes lettres, par exemple 5 mi en km</translation>
    </message>
    <message>
        <source>Locate &amp;Unit...</source>
        <translation>Rechercher une &amp;unité...</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Rechercher une unité</translation>
    </message>
    <message>
        <source>Locate &amp;Category...</source>
        <translation>Rechercher une &amp;catégorie...</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Rechercher une catégorie</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Sort Units Alphabetically</source>
        <translation>Trier les unités par ordre alphabétique</translation>
    </message>
    <message>
        <source>Show All Results</source>
        <translation>Afficher tous les résultats</translation>
    </message>
    <message>
        <source>F&amp;avorites Only</source>
        <translation>&amp;Favoris uniquement</translation>
    </message>
    <message>
        <source>Favorites Only|With all results shown, shows the favorite units only</source>
        <translation>Favoris uniquement|Avec tous les résultats, n’affiche que les unités favorites</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Couper|Coupe la sélection et la place dans le Presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copier|Copie la sélection et la place dans le Presse-papiers</translation>
    </message>
    <message>
        <source>C&amp;opy Conversion</source>
        <translation>Copier la con&amp;version</translation>
    </message>
    <message>
        <source>Copy Conversion</source>
        <translation>Copier la conversion</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Coller|Insère le contenu du Presse-papiers</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select All|Selects the entire document</source>
        <translation>Tout sélectionner|Sélectionne tout le texte</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete|Erases the selection</source>
        <translation>Supprimer|Efface la sélection</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo|Reverts the last action</source>
        <translation>Annuler|Annule la dernière action</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unités...</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Unités personnalisées</translation>
    </message>
    <message>
        <source>&amp;Categories...</source>
        <translation>&amp;Catégories...</translation>
    </message>
    <message>
        <source>Custom Categories</source>
        <translation>Catégories personnalisées</translation>
    </message>
    <message>
        <source>&amp;Hidden Units...</source>
        <translation>Unités &amp;masquées...</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculatrice</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>&amp;Metric Prefixes</source>
        <translation>&amp;Préfixes SI</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Préfixes SI</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l’aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check for &amp;Updated Version...</source>
        <translation>Rechercher une &amp;mise à jour...</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>&amp;Foire aux questions</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>A&amp;ction</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Personnaliser</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Référence</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
    <message>
        <source>S&amp;ort Units Alphabetically</source>
        <translation>&amp;Trier les unités par ordre alphabétique</translation>
    </message>
    <message>
        <source>&amp;Show All Results</source>
        <translation>Afficher tous les &amp;résultats</translation>
    </message>
    <message>
        <source>Corvane Software &amp;Web Site</source>
        <translation>Site &amp;web de Corvane Software</translation>
    </message>
</context>
<context>
    <name>TQuickConvert</name>
    <message>
        <source>Quick Convert</source>
        <translation>Conversion rapide</translation>
    </message>
    <message>
        <source>Conversion in words</source>
        <translation>Conversion en toutes lettres</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>5 mi to km</source>
        <translation>5 mi en km</translation>
    </message>
</context>
<context>
    <name>TRunner</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open in Quantara</source>
        <translation>Ouvrir dans Quantara</translation>
    </message>
</context>
<context>
    <name>TSearchService</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation>%1 : %2 en %3</translation>
    </message>
</context>
<context>
    <name>TWordsBar</name>
    <message>
        <source>Type a value and two units, as in &quot;5 mi to km&quot;, &quot;100 °F in °C&quot;, &quot;3.5 GB to MiB&quot; or &quot;3 dry pt to L&quot;; a value and one unit (&quot;12 inches&quot;) shows every unit.</source>
        <translation>Saisissez une valeur et deux unités, par exemple «&#xa0;5 mi en km&#xa0;», «&#xa0;100 °F en °C&#xa0;», «&#xa0;3,5 GB en MiB&#xa0;» ou «&#xa0;3 dry pt en L&#xa0;»&#xa0;; une valeur et une seule unité («&#xa0;12 pouces&#xa0;») affiche toutes les unités.</translation>
    </message>
    <message>
        <source>Convert Words</source>
        <translation>Convertir une phrase</translation>
    </message>
    <message>
        <source>Conversion in words</source>
        <translation>Conversion en toutes lettres</translation>
    </message>
    <message>
        <source>What the conversion in words found</source>
        <translation>Ce que la conversion en toutes lettres a trouvé</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Possibilités</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Unit words</source>
        <translation>Noms d’unités</translation>
    </message>
    <message>
        <source>5 mi to km</source>
        <translation>5 mi en km</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number here: the decimal separator is &quot;%2&quot;.</source>
        <translation>« %1 » n’est pas un nombre ici : le séparateur décimal est « %2 ».</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Écrit un courriel à l’éditeur</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Ouvre le site web de l’éditeur</translation>
    </message>
    <message>
        <source>Version and build date</source>
        <translation>Version et date de compilation</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mention légale</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Version %1 - %2</translation>
    </message>
    <message>
        <source>Visit the %1 web site.</source>
        <translation>Visiter le site web de %1.</translation>
    </message>
    <message>
        <source>Visit the Quantara web page.</source>
        <translation>Visiter la page web de Quantara.</translation>
    </message>
</context>
<context>
    <name>Tfrm_AddCustCat</name>
    <message>
        <source>Add Custom Category</source>
        <translation>Ajouter une catégorie personnalisée</translation>
    </message>
    <message>
        <source>&amp;Name of Category:</source>
        <translation>&amp;Nom de la catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Name of Category:</source>
        <translation>Nom de la catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Name of Category</source>
        <translation>Nom de la catégorie</translation>
    </message>
    <message>
        <source>The category name you have chosen already belongs to another category.  You must choose a unique name for this category.</source>
        <translation>Le nom choisi appartient déjà à une autre catégorie.  Vous devez choisir un nom unique pour cette catégorie.</translation>
    </message>
</context>
<context>
    <name>Tfrm_AddCustUnit</name>
    <message>
        <source>Add Custom Unit</source>
        <translation>Ajouter une unité personnalisée</translation>
    </message>
    <message>
        <source>&amp;Name of Unit:</source>
        <translation>&amp;Nom de l’unité&#xa0;:</translation>
    </message>
    <message>
        <source>Name of Unit:</source>
        <translation>Nom de l’unité&#xa0;:</translation>
    </message>
    <message>
        <source>Name of Unit</source>
        <translation>Nom de l’unité</translation>
    </message>
    <message>
        <source>&amp;One of These Units is Equal To:</source>
        <translation>&amp;Une de ces unités équivaut à&#xa0;:</translation>
    </message>
    <message>
        <source>One of These Units is Equal To:</source>
        <translation>Une de ces unités équivaut à&#xa0;:</translation>
    </message>
    <message>
        <source>One of These Units is Equal To</source>
        <translation>Une de ces unités équivaut à</translation>
    </message>
    <message>
        <source>Unit the value is given in</source>
        <translation>Unité de la valeur indiquée</translation>
    </message>
    <message>
        <source>(Base Unit)</source>
        <translation>(Unité de base)</translation>
    </message>
    <message>
        <source>The unit name you have chosen already belongs to another unit in this category.  You must choose a unique name for this unit.</source>
        <translation>Le nom choisi appartient déjà à une autre unité de cette catégorie.  Vous devez choisir un nom unique pour cette unité.</translation>
    </message>
    <message>
        <source>You cannot base a unit&apos;s value on itself.  You must choose a different unit.</source>
        <translation>La valeur d’une unité ne peut pas reposer sur elle-même.  Vous devez choisir une autre unité.</translation>
    </message>
    <message>
        <source>The value you have entered for this unit is not a valid number or expression.</source>
        <translation>La valeur saisie pour cette unité n’est ni un nombre ni une expression valide.</translation>
    </message>
    <message>
        <source>The value for a unit cannot be zero.</source>
        <translation>La valeur d’une unité ne peut pas être nulle.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Base</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tfrm_CheckForUpdate</name>
    <message>
        <source>Check For Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Opens the download page</source>
        <translation>Ouvre la page de téléchargement</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This is a beta version. It is recommended that you check often for a newer version from the %1 web site:</source>
        <translation>Ceci est une version bêta. Nous vous recommandons de rechercher souvent une version plus récente sur le site web de %1&#xa0;:</translation>
    </message>
    <message>
        <source>You are using version: %1
Latest version available: %2</source>
        <translation>Version utilisée&#xa0;: %1
Dernière version disponible&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;unknown&gt;</source>
        <translation>&lt;inconnue&gt;</translation>
    </message>
    <message>
        <source>This version of %1 was released on %2.</source>
        <translation>Cette version de %1 a été publiée le %2.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
</context>
<context>
    <name>Tfrm_CustCats</name>
    <message>
        <source>Custom Categories</source>
        <translation>Catégories personnalisées</translation>
    </message>
    <message>
        <source>Custom &amp;Categories:</source>
        <translation>&amp;Catégories personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Custom Categories:</source>
        <translation>Catégories personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source># Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Custom categories</source>
        <translation>Catégories personnalisées</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unités...</translation>
    </message>
    <message>
        <source>Rename Custom Category</source>
        <translation>Renommer la catégorie personnalisée</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected category and all of its units?</source>
        <translation>Voulez-vous vraiment supprimer la catégorie sélectionnée et toutes ses unités&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Tfrm_CustUnits</name>
    <message>
        <source>Custom Units</source>
        <translation>Unités personnalisées</translation>
    </message>
    <message>
        <source>Custom &amp;Units In:</source>
        <translation>&amp;Unités personnalisées de&#xa0;:</translation>
    </message>
    <message>
        <source>Custom Units In:</source>
        <translation>Unités personnalisées de&#xa0;:</translation>
    </message>
    <message>
        <source>Custom Units In</source>
        <translation>Unités personnalisées de</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Custom units</source>
        <translation>Unités personnalisées</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>(Base Unit)</source>
        <translation>(Unité de base)</translation>
    </message>
    <message>
        <source>You are about to add the first unit for this category.  Please specify a name for this base unit, but not the value.</source>
        <translation>Vous allez ajouter la première unité de cette catégorie.  Indiquez un nom pour cette unité de base, mais pas de valeur.</translation>
    </message>
    <message>
        <source>Modify Custom Unit</source>
        <translation>Modifier l’unité personnalisée</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected unit?</source>
        <translation>Voulez-vous vraiment supprimer l’unité sélectionnée&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Help</name>
    <message>
        <source>Quantara Help</source>
        <translation>Aide de Quantara</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Suivant (Alt+Droite)</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find text in this page (Ctrl+F)</source>
        <translation>Rechercher du texte dans cette page (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Occurrence p&amp;récédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Occurrence s&amp;uivante</translation>
    </message>
    <message>
        <source>Previous (Shift+F3)</source>
        <translation>Précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next (F3)</source>
        <translation>Suivante (F3)</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d’aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
</context>
<context>
    <name>Tfrm_HiddenUnits</name>
    <message>
        <source>Hidden Units</source>
        <translation>Unités masquées</translation>
    </message>
    <message>
        <source>&amp;Units hidden from the lists:</source>
        <translation>&amp;Unités masquées dans les listes&#xa0;:</translation>
    </message>
    <message>
        <source>Units hidden from the lists</source>
        <translation>Unités masquées dans les listes</translation>
    </message>
    <message>
        <source>&amp;Show Again</source>
        <translation>&amp;Réafficher</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Réafficher</translation>
    </message>
    <message>
        <source>Show &amp;All Again</source>
        <translation>Tout ré&amp;afficher</translation>
    </message>
    <message>
        <source>Show All Again</source>
        <translation>Tout réafficher</translation>
    </message>
</context>
<context>
    <name>Tfrm_Locate</name>
    <message>
        <source>Locate</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Text to Search For:</source>
        <translation>&amp;Texte à rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Text to Search For:</source>
        <translation>Texte à rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Text to Search For</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>&amp;Search Style:</source>
        <translation>&amp;Mode de recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Search Style:</source>
        <translation>Mode de recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Search Style</source>
        <translation>Mode de recherche</translation>
    </message>
    <message>
        <source>Search Entire Name</source>
        <translation>Rechercher dans tout le nom</translation>
    </message>
    <message>
        <source>Search Start of Name Only</source>
        <translation>Rechercher au début du nom seulement</translation>
    </message>
    <message>
        <source>Search &amp;Results:</source>
        <translation>&amp;Résultats de la recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Résultats de la recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Search statistics</source>
        <translation>Statistiques de la recherche</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Rechercher une unité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Rechercher une catégorie</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) from </source>
        <translation>
            <numerusform>%n unité de </numerusform>
            <numerusform>%n unités de </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) displayed.</source>
        <translation>
            <numerusform>%n catégorie affichée.</numerusform>
            <numerusform>%n catégories affichées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>(update failed: %1)</source>
        <translation>(échec de la mise à jour : %1)</translation>
    </message>
    <message>
        <source>The exchange rates could not be updated: %1.

The rates kept so far stay in use.</source>
        <translation>Les taux de change n’ont pas pu être mis à jour : %1.

Les taux conservés restent en usage.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>You cannot invert conversions in this category.</source>
        <translation>Les conversions de cette catégorie ne peuvent pas être inversées.</translation>
    </message>
    <message>
        <source>Save Dump File As</source>
        <translation>Enregistrer l’export du catalogue sous</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <translation>Retirer des &amp;favoris</translation>
    </message>
    <message>
        <source>Add to &amp;Favorites</source>
        <translation>Ajouter aux &amp;favoris</translation>
    </message>
    <message>
        <source>&amp;Hide Unit</source>
        <translation>&amp;Masquer l’unité</translation>
    </message>
    <message>
        <source>The unit &quot;%1&quot; cannot be hidden: at least two units of a category stay shown.</source>
        <translation>L’unité «&#xa0;%1&#xa0;» ne peut pas être masquée&#xa0;: au moins deux unités d’une catégorie restent affichées.</translation>
    </message>
    <message>
        <source>Result Format for &quot;%1&quot;</source>
        <translation>Format du résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Décimales</translation>
    </message>
    <message>
        <source>Use the &amp;General Format</source>
        <translation>Utiliser le format &amp;général</translation>
    </message>
    <message>
        <source>Unable to start the Calculator program.</source>
        <translation>Impossible de lancer la calculatrice.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Quick Convert</source>
        <translation>Conversion &amp;rapide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Name the unit to convert to, as in &quot;5 mi to km&quot;.</source>
        <translation>Indiquez l’unité cible, par exemple «&#xa0;5 mi en km&#xa0;».</translation>
    </message>
    <message>
        <source>The unit &quot;%1&quot; was hidden; it is shown again. &quot;Hide Unit&quot; in its context menu hides it once more.</source>
        <translation>L’unité « %1 » était masquée ; elle est de nouveau affichée. « Masquer l’unité » dans son menu contextuel la masque à nouveau.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preferences</name>
    <message>
        <source>Exchange Rates</source>
        <translation>Taux de change</translation>
    </message>
    <message>
        <source>&amp;Fetch exchange rates when outdated</source>
        <translation>&amp;Récupérer les taux de change périmés</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Afficher la barre d’&amp;outils</translation>
    </message>
    <message>
        <source>Show All &amp;Results</source>
        <translation>Afficher tous les &amp;résultats</translation>
    </message>
    <message>
        <source>Multiline &amp;Category Selection Index Tabs</source>
        <translation>Onglets de &amp;catégorie sur plusieurs lignes</translation>
    </message>
    <message>
        <source>Close to tra&amp;y</source>
        <translation>Fermer dans la zone de &amp;notification</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Sort &amp;Units Alphabetically</source>
        <translation>Trier les &amp;unités par ordre alphabétique</translation>
    </message>
    <message>
        <source>Sort C&amp;ategories Alphabetically</source>
        <translation>Trier les ca&amp;tégories par ordre alphabétique</translation>
    </message>
    <message>
        <source>Calculator Program</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>&amp;Default Windows Calculator</source>
        <translation>Calculatrice &amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Default Calculator</source>
        <translation>Calculatrice par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Other Program:</source>
        <translation>Autre &amp;programme&#xa0;:</translation>
    </message>
    <message>
        <source>Calculator program file</source>
        <translation>Fichier de la calculatrice</translation>
    </message>
    <message>
        <source>Select Calculator Program</source>
        <translation>Choisir la calculatrice</translation>
    </message>
    <message>
        <source>All Programs (*.exe);;All Files (*.*)</source>
        <translation>Tous les programmes (*.exe);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Result Format</source>
        <translation>Format du résultat</translation>
    </message>
    <message>
        <source>Result Number Format</source>
        <translation>Format numérique du résultat</translation>
    </message>
    <message>
        <source>&amp;AutoFormat</source>
        <translation>Au&amp;tomatique</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Scientifique</translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation>&amp;Fixe</translation>
    </message>
    <message>
        <source>Fixed with &amp;Thousands Separators</source>
        <translation>Fixe avec séparateur des &amp;milliers</translation>
    </message>
    <message>
        <source>Display Precision</source>
        <translation>Précision de l’affichage</translation>
    </message>
    <message>
        <source>&amp;Decimal Places to Display:</source>
        <translation>&amp;Décimales affichées&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal Places to Display</source>
        <translation>Décimales affichées</translation>
    </message>
    <message>
        <source>Use for the category on display &amp;only</source>
        <translation>Pour la catégorie affichée u&amp;niquement</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview of the result format</source>
        <translation>Aperçu du format du résultat</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Sample 123.456</source>
        <translation>Exemple 123,456</translation>
    </message>
    <message>
        <source>Text Fields and Lists</source>
        <translation>Champs de texte et listes</translation>
    </message>
    <message>
        <source>Font of the text fields and lists</source>
        <translation>Police des champs de texte et des listes</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>Category Selection Index Tabs</source>
        <translation>Onglets de catégorie</translation>
    </message>
    <message>
        <source>Font of the category selection tabs</source>
        <translation>Police des onglets de catégorie</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Mo&amp;difier...</translation>
    </message>
    <message>
        <source>D&amp;efault</source>
        <translation>Par dé&amp;faut</translation>
    </message>
    <message>
        <source>Category Order</source>
        <translation>Ordre des catégories</translation>
    </message>
    <message>
        <source>Category order</source>
        <translation>Ordre des catégories</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>Par dé&amp;faut</translation>
    </message>
</context>
</TS>
