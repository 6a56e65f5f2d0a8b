<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HelpContents</name>
    <message>
        <source>Quantara Help</source>
        <translation>Ayuda de Quantara</translation>
    </message>
    <message>
        <source>Converting a value</source>
        <translation>Convertir un valor</translation>
    </message>
    <message>
        <source>Numbers and expressions</source>
        <translation>Números y expresiones</translation>
    </message>
    <message>
        <source>Result formats</source>
        <translation>Formatos del resultado</translation>
    </message>
    <message>
        <source>Showing all results</source>
        <translation>Mostrar todos los resultados</translation>
    </message>
    <message>
        <source>Favorites, hidden units and quick conversion</source>
        <translation>Favoritos, unidades ocultas y conversión rápida</translation>
    </message>
    <message>
        <source>Conversions in words</source>
        <translation>Conversiones con palabras</translation>
    </message>
    <message>
        <source>Locating a unit or a category</source>
        <translation>Buscar una unidad o una categoría</translation>
    </message>
    <message>
        <source>Custom units</source>
        <translation>Unidades personalizadas</translation>
    </message>
    <message>
        <source>Custom categories</source>
        <translation>Categorías personalizadas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Result Format</source>
        <translation>Formato del resultado</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Category Order</source>
        <translation>Orden de categorías</translation>
    </message>
    <message>
        <source>Metric prefixes</source>
        <translation>Prefijos del SI</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Menus and commands</source>
        <translation>Menús y comandos</translation>
    </message>
    <message>
        <source>Where your settings are kept</source>
        <translation>Dónde se guarda la configuración</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>invalid or incomplete expression</source>
        <translation>expresión no válida o incompleta</translation>
    </message>
    <message>
        <source>result too large</source>
        <translation>resultado demasiado grande</translation>
    </message>
    <message>
        <source>error finding atmospheric value</source>
        <translation>error al calcular el valor atmosférico</translation>
    </message>
    <message>
        <source>source value must be &gt;= 0 and &lt;= 100 percent</source>
        <translation>el valor de origen debe ser &gt;= 0 y &lt;= 100 por ciento</translation>
    </message>
    <message>
        <source>source value must be &gt;= 0 and &lt; 90 degrees</source>
        <translation>el valor de origen debe ser &gt;= 0 y &lt; 90 grados</translation>
    </message>
    <message>
        <source>invalid binary number</source>
        <translation>número binario no válido</translation>
    </message>
    <message>
        <source>invalid octal number</source>
        <translation>número octal no válido</translation>
    </message>
    <message>
        <source>invalid decimal number</source>
        <translation>número decimal no válido</translation>
    </message>
    <message>
        <source>invalid hexadecimal number</source>
        <translation>número hexadecimal no válido</translation>
    </message>
    <message>
        <source>invalid Roman numeral</source>
        <translation>número romano no válido</translation>
    </message>
    <message>
        <source>unknown unit %1; did you mean %2?</source>
        <translation>unidad desconocida %1; ¿quiso decir %2?</translation>
    </message>
    <message>
        <source>a value converts without a unit only into %1 or %2: %3 is in %4</source>
        <translation>un valor sin unidad solo se convierte a %1 o %2: %3 pertenece a %4</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) share no category</source>
        <translation>%1 (%2) y %3 (%4) no comparten ninguna categoría</translation>
    </message>
    <message>
        <source>read %1 as %2; for %3 write %4</source>
        <translation>%1 se leyó como %2; para %3, escriba %4</translation>
    </message>
    <message>
        <source>a unit is missing: type a value and a unit, as in %1</source>
        <translation>falta una unidad: escriba un valor y una unidad, como %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>unknown unit %1</source>
        <translation>unidad desconocida %1</translation>
    </message>
    <message>
        <source>%1 is ambiguous; it can be:</source>
        <translation>%1 es ambiguo; puede ser:</translation>
    </message>
    <message>
        <source>read as %1; for %2 write %3</source>
        <translation>se leyó como %1; para %2, escriba %3</translation>
    </message>
    <message>
        <source>invalid base-%1 number</source>
        <translation>número no válido en base %1</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the day of exchange rates</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>exchange rates are being fetched already</source>
        <translation>ya se están descargando los tipos de cambio</translation>
    </message>
    <message>
        <source>the rates&apos; address %1 is no web address</source>
        <translation>la dirección de los tipos, %1, no es una dirección web</translation>
    </message>
    <message>
        <source>the network module is missing</source>
        <translation>falta el módulo de red</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
    <message>
        <source>the exchange was broken off</source>
        <translation>el intercambio se interrumpió</translation>
    </message>
    <message>
        <source>the server sent a redirect that is not followed</source>
        <translation>el servidor envió una redirección que no se sigue</translation>
    </message>
    <message>
        <source>this system offers no secure connections</source>
        <translation>este sistema no ofrece conexiones seguras</translation>
    </message>
    <message>
        <source>the reply&apos;s head is too large</source>
        <translation>la cabecera de la respuesta es demasiado grande</translation>
    </message>
    <message>
        <source>the reply is no web page</source>
        <translation>la respuesta no es una página web</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>el servidor respondió con el estado %1</translation>
    </message>
    <message>
        <source>the reply is larger than %1 bytes</source>
        <translation>la respuesta supera los %1 bytes</translation>
    </message>
    <message>
        <source>the reply is broken</source>
        <translation>la respuesta está dañada</translation>
    </message>
    <message>
        <source>the reply was cut short</source>
        <translation>la respuesta se cortó antes de tiempo</translation>
    </message>
    <message>
        <source>the connection failed</source>
        <translation>la conexión falló</translation>
    </message>
    <message>
        <source>the answer is too large for a rates file</source>
        <translation>la respuesta es demasiado grande para un archivo de tipos</translation>
    </message>
    <message>
        <source>the rates&apos; date %1 is not a date</source>
        <translation>la fecha de los tipos, %1, no es una fecha</translation>
    </message>
    <message>
        <source>the answer lists a currency code that is none</source>
        <translation>la respuesta incluye un código de moneda no válido</translation>
    </message>
    <message>
        <source>the rate of %1 is not a positive number</source>
        <translation>el tipo de %1 no es un número positivo</translation>
    </message>
    <message>
        <source>the answer lists too many currencies</source>
        <translation>la respuesta incluye demasiadas monedas</translation>
    </message>
    <message>
        <source>the answer lists %1 twice</source>
        <translation>la respuesta incluye %1 dos veces</translation>
    </message>
    <message>
        <source>the answer holds no dated rates</source>
        <translation>la respuesta no contiene tipos con fecha</translation>
    </message>
    <message>
        <source>the answer is incomplete</source>
        <translation>la respuesta está incompleta</translation>
    </message>
    <message>
        <source>the answer holds no rates</source>
        <translation>la respuesta no contiene tipos</translation>
    </message>
    <message>
        <source>no exchange rates have been fetched yet</source>
        <translation>aún no se ha descargado ningún tipo de cambio</translation>
    </message>
    <message>
        <source>the answer is dated %1, which has not come yet</source>
        <translation>la respuesta tiene fecha del %1, que aún no ha llegado</translation>
    </message>
    <message>
        <source>the answer (%1) is older than the rates kept (%2)</source>
        <translation>la respuesta (%1) es anterior a los tipos guardados (%2)</translation>
    </message>
    <message>
        <source>%1 is no rates file</source>
        <translation>%1 no es un archivo de tipos</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <source>No exchange rates yet: use %1</source>
        <translation>Aún no hay tipos de cambio: use «%1»</translation>
    </message>
    <message>
        <source>Rates of %1, %2</source>
        <translation>Tipos del %1, %2</translation>
    </message>
    <message>
        <source>European Central Bank</source>
        <translation>Banco Central Europeo</translation>
    </message>
    <message>
        <source>no exchange rates yet: use %1</source>
        <translation>aún no hay tipos de cambio: use «%1»</translation>
    </message>
    <message>
        <source>no rate for this currency in the rates of %1</source>
        <translation>no hay tipo para esta moneda en los tipos del %1</translation>
    </message>
</context>
<context>
    <name>Quantara</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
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
        <translation>Uso: quantara [--quick | --convert EXPRESIÓN [--category CATEGORÍA]]
Un conversor de unidades para el escritorio.

  --quick         muestra la conversión rápida: una ventana pequeña para una conversión
                  en palabras («5 millas a km»); Intro la copia, Esc la cierra. Un
                  Quantara en marcha la muestra; si no, Quantara se inicia solo con
                  esa ventana.
  --convert EXPRESIÓN
                  muestra una conversión en palabras («5 millas a km») como lo hace el
                  campo de palabras (Ctrl+K); un Quantara en marcha pasa a ella.
  --category CATEGORÍA
                  con --convert: si la expresión admite varias lecturas, toma la de
                  CATEGORÍA
</translation>
    </message>
    <message>
        <source>  --check-update  ask the maker&apos;s web site for the latest version, print it beside
                  this one and exit (status 1 when no answer came), without a window
</source>
        <translation>  --check-update  pregunta al sitio web del fabricante por la última versión, la muestra
                  junto a esta y termina (estado 1 si no hubo respuesta), sin ventana
</translation>
    </message>
    <message>
        <source>  --update-rates  fetch the exchange rates into the file the window reads, without
                  a window; print their date (YYYY-MM-DD), or the reason they could
                  not be fetched, and exit
  --help          print this help and exit
  --version       print the version and exit
</source>
        <translation>  --update-rates  descarga los tipos de cambio en el archivo que lee la ventana, sin
                  ventana; muestra su fecha (AAAA-MM-DD), o el motivo por el que no se
                  pudieron descargar, y termina
  --help          muestra esta ayuda y termina
  --version       muestra la versión y termina
</translation>
    </message>
    <message>
        <source>quantara: the network module cannot be loaded: %1</source>
        <translation>quantara: no se puede cargar el módulo de red: %1</translation>
    </message>
    <message>
        <source>quantara: --update-rates takes no other option</source>
        <translation>quantara: --update-rates no admite ninguna otra opción</translation>
    </message>
    <message>
        <source>quantara: the exchange rates could not be updated: %1</source>
        <translation>quantara: no se pudieron actualizar los tipos de cambio: %1</translation>
    </message>
    <message>
        <source>quantara: unknown option %1</source>
        <translation>quantara: opción desconocida %1</translation>
    </message>
</context>
<context>
    <name>TCategoryList</name>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
</context>
<context>
    <name>TConversionPanel</name>
    <message>
        <source>Value to convert</source>
        <translation>Valor que convertir</translation>
    </message>
    <message>
        <source>Converts to</source>
        <translation>Se convierte en</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Absolute Pressure</source>
        <translation>Presión absoluta</translation>
    </message>
    <message>
        <source>Gauge Pressure</source>
        <translation>Presión manométrica</translation>
    </message>
    <message>
        <source>Input pressure kind</source>
        <translation>Tipo de presión de entrada</translation>
    </message>
    <message>
        <source>Output pressure kind</source>
        <translation>Tipo de presión de salida</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Convert from</source>
        <translation>Convertir de</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir a</translation>
    </message>
    <message>
        <source>Enter a decimal number or a fraction</source>
        <translation>Escriba un número decimal o una fracción</translation>
    </message>
    <message>
        <source>Fraction hint</source>
        <translation>Indicación sobre fracciones</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Tipos de cambio</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>Update &amp;Exchange Rates</source>
        <translation>Actualizar &amp;tipos de cambio</translation>
    </message>
    <message>
        <source>Update Exchange Rates|Fetches the latest exchange rates of the European Central Bank</source>
        <translation>Actualizar tipos de cambio|Obtiene los últimos tipos de cambio del Banco Central Europeo</translation>
    </message>
    <message>
        <source>&amp;Invert Conversion</source>
        <translation>&amp;Invertir conversión</translation>
    </message>
    <message>
        <source>Invert Conversion</source>
        <translation>Invertir conversión</translation>
    </message>
    <message>
        <source>Clear Input &amp;Field</source>
        <translation>Borrar el campo de &amp;entrada</translation>
    </message>
    <message>
        <source>Clear Conversion &amp;Memory</source>
        <translation>Borrar la &amp;memoria de conversiones</translation>
    </message>
    <message>
        <source>Convert &amp;Words...</source>
        <translation>Convertir una &amp;frase...</translation>
    </message>
    <message>
        <source>Convert Words|Types a conversion in words, such as 5 mi to km</source>
        <translation>Convertir una frase|Escribe una conversión con palabras, por ejemplo 5 mi a km</translation>
    </message>
    <message>
        <source>Locate &amp;Unit...</source>
        <translation>Buscar &amp;unidad...</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Buscar unidad</translation>
    </message>
    <message>
        <source>Locate &amp;Category...</source>
        <translation>Buscar &amp;categoría...</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Buscar categoría</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sort Units Alphabetically</source>
        <translation>Ordenar unidades alfabéticamente</translation>
    </message>
    <message>
        <source>Show All Results</source>
        <translation>Mostrar todos los resultados</translation>
    </message>
    <message>
        <source>F&amp;avorites Only</source>
        <translation>Solo fa&amp;voritos</translation>
    </message>
    <message>
        <source>Favorites Only|With all results shown, shows the favorite units only</source>
        <translation>Solo favoritos|Con todos los resultados, muestra solo las unidades favoritas</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;rtar</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Cortar|Corta la selección y la coloca en el Portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copiar|Copia la selección y la coloca en el Portapapeles</translation>
    </message>
    <message>
        <source>C&amp;opy Conversion</source>
        <translation>Copiar c&amp;onversión</translation>
    </message>
    <message>
        <source>Copy Conversion</source>
        <translation>Copiar conversión</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Pegar|Inserta el contenido del Portapapeles</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select All|Selects the entire document</source>
        <translation>Seleccionar todo|Selecciona todo el texto</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete|Erases the selection</source>
        <translation>Eliminar|Borra la selección</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo|Reverts the last action</source>
        <translation>Deshacer|Deshace la última acción</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unidades...</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Unidades personalizadas</translation>
    </message>
    <message>
        <source>&amp;Categories...</source>
        <translation>&amp;Categorías...</translation>
    </message>
    <message>
        <source>Custom Categories</source>
        <translation>Categorías personalizadas</translation>
    </message>
    <message>
        <source>&amp;Hidden Units...</source>
        <translation>Unidades &amp;ocultas...</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculadora</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>&amp;Metric Prefixes</source>
        <translation>&amp;Prefijos del SI</translation>
    </message>
    <message>
        <source>Metric Prefixes</source>
        <translation>Prefijos del SI</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check for &amp;Updated Version...</source>
        <translation>Buscar una &amp;versión nueva...</translation>
    </message>
    <message>
        <source>&amp;Frequently Asked Questions</source>
        <translation>Preguntas &amp;frecuentes</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Acción</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Personalizar</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Referencia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Más botones</translation>
    </message>
    <message>
        <source>S&amp;ort Units Alphabetically</source>
        <translation>&amp;Ordenar unidades alfabéticamente</translation>
    </message>
    <message>
        <source>&amp;Show All Results</source>
        <translation>Mostrar todos los &amp;resultados</translation>
    </message>
    <message>
        <source>Corvane Software &amp;Web Site</source>
        <translation>Sitio &amp;web de Corvane Software</translation>
    </message>
</context>
<context>
    <name>TQuickConvert</name>
    <message>
        <source>Quick Convert</source>
        <translation>Conversión rápida</translation>
    </message>
    <message>
        <source>Conversion in words</source>
        <translation>Conversión con palabras</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>5 mi to km</source>
        <translation>5 mi a km</translation>
    </message>
</context>
<context>
    <name>TRunner</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open in Quantara</source>
        <translation>Abrir en Quantara</translation>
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
        <translation>%1: %2 a %3</translation>
    </message>
</context>
<context>
    <name>TWordsBar</name>
    <message>
        <source>Type a value and two units, as in &quot;5 mi to km&quot;, &quot;100 °F in °C&quot;, &quot;3.5 GB to MiB&quot; or &quot;3 dry pt to L&quot;; a value and one unit (&quot;12 inches&quot;) shows every unit.</source>
        <translation>Escriba un valor y dos unidades, como «5 mi a km», «100 °F a °C», «3,5 GB a MiB» o «3 dry pt a L»; un valor con una sola unidad («12 pulgadas») muestra todas las unidades.</translation>
    </message>
    <message>
        <source>Convert Words</source>
        <translation>Convertir una frase</translation>
    </message>
    <message>
        <source>Conversion in words</source>
        <translation>Conversión con palabras</translation>
    </message>
    <message>
        <source>What the conversion in words found</source>
        <translation>Lo que ha encontrado la conversión con palabras</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Posibilidades</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Unit words</source>
        <translation>Nombres de unidades</translation>
    </message>
    <message>
        <source>5 mi to km</source>
        <translation>5 mi a km</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number here: the decimal separator is &quot;%2&quot;.</source>
        <translation>«%1» no es un número aquí: el separador decimal es «%2».</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Escribe un correo electrónico al fabricante</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre el sitio web del fabricante</translation>
    </message>
    <message>
        <source>Version and build date</source>
        <translation>Versión y fecha de compilación</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Versión %1 - %2</translation>
    </message>
    <message>
        <source>Visit the %1 web site.</source>
        <translation>Visite el sitio web de %1.</translation>
    </message>
    <message>
        <source>Visit the Quantara web page.</source>
        <translation>Visite la página web de Quantara.</translation>
    </message>
</context>
<context>
    <name>Tfrm_AddCustCat</name>
    <message>
        <source>Add Custom Category</source>
        <translation>Agregar categoría personalizada</translation>
    </message>
    <message>
        <source>&amp;Name of Category:</source>
        <translation>&amp;Nombre de la categoría:</translation>
    </message>
    <message>
        <source>Name of Category:</source>
        <translation>Nombre de la categoría:</translation>
    </message>
    <message>
        <source>Name of Category</source>
        <translation>Nombre de la categoría</translation>
    </message>
    <message>
        <source>The category name you have chosen already belongs to another category.  You must choose a unique name for this category.</source>
        <translation>El nombre elegido ya pertenece a otra categoría.  Debe elegir un nombre único para esta categoría.</translation>
    </message>
</context>
<context>
    <name>Tfrm_AddCustUnit</name>
    <message>
        <source>Add Custom Unit</source>
        <translation>Agregar unidad personalizada</translation>
    </message>
    <message>
        <source>&amp;Name of Unit:</source>
        <translation>&amp;Nombre de la unidad:</translation>
    </message>
    <message>
        <source>Name of Unit:</source>
        <translation>Nombre de la unidad:</translation>
    </message>
    <message>
        <source>Name of Unit</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>&amp;One of These Units is Equal To:</source>
        <translation>&amp;Una de estas unidades equivale a:</translation>
    </message>
    <message>
        <source>One of These Units is Equal To:</source>
        <translation>Una de estas unidades equivale a:</translation>
    </message>
    <message>
        <source>One of These Units is Equal To</source>
        <translation>Una de estas unidades equivale a</translation>
    </message>
    <message>
        <source>Unit the value is given in</source>
        <translation>Unidad en la que se da el valor</translation>
    </message>
    <message>
        <source>(Base Unit)</source>
        <translation>(Unidad base)</translation>
    </message>
    <message>
        <source>The unit name you have chosen already belongs to another unit in this category.  You must choose a unique name for this unit.</source>
        <translation>El nombre elegido ya pertenece a otra unidad de esta categoría.  Debe elegir un nombre único para esta unidad.</translation>
    </message>
    <message>
        <source>You cannot base a unit&apos;s value on itself.  You must choose a different unit.</source>
        <translation>El valor de una unidad no puede basarse en ella misma.  Debe elegir otra unidad.</translation>
    </message>
    <message>
        <source>The value you have entered for this unit is not a valid number or expression.</source>
        <translation>El valor introducido para esta unidad no es un número ni una expresión válidos.</translation>
    </message>
    <message>
        <source>The value for a unit cannot be zero.</source>
        <translation>El valor de una unidad no puede ser cero.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Base</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_CheckForUpdate</name>
    <message>
        <source>Check For Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Opens the download page</source>
        <translation>Abre la página de descarga</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>This is a beta version. It is recommended that you check often for a newer version from the %1 web site:</source>
        <translation>Esta es una versión beta. Se recomienda buscar a menudo una versión más reciente en el sitio web de %1:</translation>
    </message>
    <message>
        <source>You are using version: %1
Latest version available: %2</source>
        <translation>Versión en uso: %1
Última versión disponible: %2</translation>
    </message>
    <message>
        <source>&lt;unknown&gt;</source>
        <translation>&lt;desconocida&gt;</translation>
    </message>
    <message>
        <source>This version of %1 was released on %2.</source>
        <translation>Esta versión de %1 se publicó el %2.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
</context>
<context>
    <name>Tfrm_CustCats</name>
    <message>
        <source>Custom Categories</source>
        <translation>Categorías personalizadas</translation>
    </message>
    <message>
        <source>Custom &amp;Categories:</source>
        <translation>&amp;Categorías personalizadas:</translation>
    </message>
    <message>
        <source>Custom Categories:</source>
        <translation>Categorías personalizadas:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source># Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Custom categories</source>
        <translation>Categorías personalizadas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Agregar...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Cambiar &amp;nombre...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unidades...</translation>
    </message>
    <message>
        <source>Rename Custom Category</source>
        <translation>Cambiar el nombre de la categoría personalizada</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected category and all of its units?</source>
        <translation>¿Seguro que desea quitar la categoría seleccionada y todas sus unidades?</translation>
    </message>
</context>
<context>
    <name>Tfrm_CustUnits</name>
    <message>
        <source>Custom Units</source>
        <translation>Unidades personalizadas</translation>
    </message>
    <message>
        <source>Custom &amp;Units In:</source>
        <translation>&amp;Unidades personalizadas de:</translation>
    </message>
    <message>
        <source>Custom Units In:</source>
        <translation>Unidades personalizadas de:</translation>
    </message>
    <message>
        <source>Custom Units In</source>
        <translation>Unidades personalizadas de</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Custom units</source>
        <translation>Unidades personalizadas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Agregar...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>(Base Unit)</source>
        <translation>(Unidad base)</translation>
    </message>
    <message>
        <source>You are about to add the first unit for this category.  Please specify a name for this base unit, but not the value.</source>
        <translation>Va a agregar la primera unidad de esta categoría.  Indique un nombre para esta unidad base, pero no su valor.</translation>
    </message>
    <message>
        <source>Modify Custom Unit</source>
        <translation>Modificar unidad personalizada</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected unit?</source>
        <translation>¿Seguro que desea quitar la unidad seleccionada?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Help</name>
    <message>
        <source>Quantara Help</source>
        <translation>Ayuda de Quantara</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Atrás (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Adelante (Alt+Derecha)</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find text in this page (Ctrl+F)</source>
        <translation>Buscar texto en esta página (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Previous (Shift+F3)</source>
        <translation>Anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Next (F3)</source>
        <translation>Siguiente (F3)</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>Tfrm_HiddenUnits</name>
    <message>
        <source>Hidden Units</source>
        <translation>Unidades ocultas</translation>
    </message>
    <message>
        <source>&amp;Units hidden from the lists:</source>
        <translation>&amp;Unidades ocultas en las listas:</translation>
    </message>
    <message>
        <source>Units hidden from the lists</source>
        <translation>Unidades ocultas en las listas</translation>
    </message>
    <message>
        <source>&amp;Show Again</source>
        <translation>&amp;Volver a mostrar</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Volver a mostrar</translation>
    </message>
    <message>
        <source>Show &amp;All Again</source>
        <translation>Volver a mostrar &amp;todas</translation>
    </message>
    <message>
        <source>Show All Again</source>
        <translation>Volver a mostrar todas</translation>
    </message>
</context>
<context>
    <name>Tfrm_Locate</name>
    <message>
        <source>Locate</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Text to Search For:</source>
        <translation>&amp;Texto que buscar:</translation>
    </message>
    <message>
        <source>Text to Search For:</source>
        <translation>Texto que buscar:</translation>
    </message>
    <message>
        <source>Text to Search For</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>&amp;Search Style:</source>
        <translation>&amp;Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Search Style:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Search Style</source>
        <translation>Modo de búsqueda</translation>
    </message>
    <message>
        <source>Search Entire Name</source>
        <translation>Buscar en todo el nombre</translation>
    </message>
    <message>
        <source>Search Start of Name Only</source>
        <translation>Buscar solo al principio del nombre</translation>
    </message>
    <message>
        <source>Search &amp;Results:</source>
        <translation>&amp;Resultados de la búsqueda:</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Resultados de la búsqueda:</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Search statistics</source>
        <translation>Estadísticas de la búsqueda</translation>
    </message>
    <message>
        <source>Locate Unit</source>
        <translation>Buscar unidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Locate Category</source>
        <translation>Buscar categoría</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) from </source>
        <translation>
            <numerusform>%n unidad de </numerusform>
            <numerusform>%n unidades de </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) displayed.</source>
        <translation>
            <numerusform>%n categoría mostrada.</numerusform>
            <numerusform>%n categorías mostradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>(update failed: %1)</source>
        <translation>(error al actualizar: %1)</translation>
    </message>
    <message>
        <source>The exchange rates could not be updated: %1.

The rates kept so far stay in use.</source>
        <translation>No se pudieron actualizar los tipos de cambio: %1.

Los tipos guardados siguen en uso.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>You cannot invert conversions in this category.</source>
        <translation>En esta categoría no se pueden invertir las conversiones.</translation>
    </message>
    <message>
        <source>Save Dump File As</source>
        <translation>Guardar el volcado del catálogo como</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <translation>Quitar de &amp;favoritos</translation>
    </message>
    <message>
        <source>Add to &amp;Favorites</source>
        <translation>Agregar a &amp;favoritos</translation>
    </message>
    <message>
        <source>&amp;Hide Unit</source>
        <translation>&amp;Ocultar unidad</translation>
    </message>
    <message>
        <source>The unit &quot;%1&quot; cannot be hidden: at least two units of a category stay shown.</source>
        <translation>La unidad «%1» no se puede ocultar: al menos dos unidades de una categoría siguen visibles.</translation>
    </message>
    <message>
        <source>Result Format for &quot;%1&quot;</source>
        <translation>Formato del resultado para «%1»</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>Use the &amp;General Format</source>
        <translation>Usar el formato &amp;general</translation>
    </message>
    <message>
        <source>Unable to start the Calculator program.</source>
        <translation>No se pudo iniciar la calculadora.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la configuración en «%1»: %2.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Quick Convert</source>
        <translation>Conversión &amp;rápida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Name the unit to convert to, as in &quot;5 mi to km&quot;.</source>
        <translation>Indique la unidad de destino, como en «5 mi a km».</translation>
    </message>
    <message>
        <source>The unit &quot;%1&quot; was hidden; it is shown again. &quot;Hide Unit&quot; in its context menu hides it once more.</source>
        <translation>La unidad «%1» estaba oculta; se muestra de nuevo. «Ocultar unidad» en su menú contextual la oculta otra vez.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preferences</name>
    <message>
        <source>Exchange Rates</source>
        <translation>Tipos de cambio</translation>
    </message>
    <message>
        <source>&amp;Fetch exchange rates when outdated</source>
        <translation>&amp;Obtener los tipos de cambio desactualizados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar la barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>Show All &amp;Results</source>
        <translation>Mostrar todos los &amp;resultados</translation>
    </message>
    <message>
        <source>Multiline &amp;Category Selection Index Tabs</source>
        <translation>Pestañas de &amp;categoría en varias líneas</translation>
    </message>
    <message>
        <source>Close to tra&amp;y</source>
        <translation>Cerrar a la &amp;bandeja del sistema</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Sort &amp;Units Alphabetically</source>
        <translation>Ordenar &amp;unidades alfabéticamente</translation>
    </message>
    <message>
        <source>Sort C&amp;ategories Alphabetically</source>
        <translation>Ordenar c&amp;ategorías alfabéticamente</translation>
    </message>
    <message>
        <source>Calculator Program</source>
        <translation>Programa de calculadora</translation>
    </message>
    <message>
        <source>&amp;Default Windows Calculator</source>
        <translation>Calculadora de &amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Default Calculator</source>
        <translation>Calculadora pre&amp;determinada</translation>
    </message>
    <message>
        <source>&amp;Other Program:</source>
        <translation>&amp;Otro programa:</translation>
    </message>
    <message>
        <source>Calculator program file</source>
        <translation>Archivo del programa de calculadora</translation>
    </message>
    <message>
        <source>Select Calculator Program</source>
        <translation>Seleccionar el programa de calculadora</translation>
    </message>
    <message>
        <source>All Programs (*.exe);;All Files (*.*)</source>
        <translation>Todos los programas (*.exe);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Result Format</source>
        <translation>Formato del resultado</translation>
    </message>
    <message>
        <source>Result Number Format</source>
        <translation>Formato numérico del resultado</translation>
    </message>
    <message>
        <source>&amp;AutoFormat</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Científico</translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation>&amp;Fijo</translation>
    </message>
    <message>
        <source>Fixed with &amp;Thousands Separators</source>
        <translation>Fijo con separador de &amp;miles</translation>
    </message>
    <message>
        <source>Display Precision</source>
        <translation>Precisión de la visualización</translation>
    </message>
    <message>
        <source>&amp;Decimal Places to Display:</source>
        <translation>&amp;Decimales mostrados:</translation>
    </message>
    <message>
        <source>Decimal Places to Display</source>
        <translation>Decimales mostrados</translation>
    </message>
    <message>
        <source>Use for the category on display &amp;only</source>
        <translation>&amp;Solo para la categoría mostrada</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview of the result format</source>
        <translation>Vista previa del formato del resultado</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Sample 123.456</source>
        <translation>Ejemplo 123,456</translation>
    </message>
    <message>
        <source>Text Fields and Lists</source>
        <translation>Campos de texto y listas</translation>
    </message>
    <message>
        <source>Font of the text fields and lists</source>
        <translation>Fuente de los campos de texto y las listas</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminada</translation>
    </message>
    <message>
        <source>Category Selection Index Tabs</source>
        <translation>Pestañas de categoría</translation>
    </message>
    <message>
        <source>Font of the category selection tabs</source>
        <translation>Fuente de las pestañas de categoría</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Ca&amp;mbiar...</translation>
    </message>
    <message>
        <source>D&amp;efault</source>
        <translation>P&amp;redeterminada</translation>
    </message>
    <message>
        <source>Category Order</source>
        <translation>Orden de categorías</translation>
    </message>
    <message>
        <source>Category order</source>
        <translation>Orden de las categorías</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>P&amp;redeterminado</translation>
    </message>
</context>
</TS>
