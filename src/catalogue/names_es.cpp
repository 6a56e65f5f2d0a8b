// The Spanish names of the built-in categories and units; the format is described in
// catalogue_names.h.
#include "catalogue_names.h"

// Returns a view of one raw string literal and copies nothing. A string literal has static storage
// duration, so the returned view stays valid for the whole run and every call yields the same
// characters. Callers can keep the view without owning anything. The text uses the compiler's
// narrow execution character set, so accented letters and symbols such as ó, ² and ° may take more
// than one char each; byte offsets and lengths in the view then differ from counts of visible
// characters.
std::string_view SpanishNamesTable() {
    // The raw literal with delimiter "table" lets rows contain double quotes, as in (3.5", DD),
    // without escapes; only the sequence )table" ends it, so no row may contain that text. The
    // view starts and ends with a newline. Each "[English] Spanish" header opens a section, and a
    // blank line ends it. Each row gives the English key, then the Spanish singular and the
    // Spanish plural, split by "|", followed by an optional list of comma-separated extra names,
    // as in "kilo, kilos". Keys such as "point" and "liter" occur in more than one section, so a
    // key alone is not unique across the table.
    return R"table(
[Length] Longitud
kilometer | kilómetro | kilómetros |
hectometer | hectómetro | hectómetros |
dekameter | decámetro | decámetros |
meter | metro | metros |
decimeter | decímetro | decímetros |
centimeter | centímetro | centímetros |
millimeter | milímetro | milímetros |
micrometer | micrómetro | micrómetros |
nanometer | nanómetro | nanómetros |
angstrom | ångström | ångströms |
fermi | fermi | fermis |
planck | longitud de Planck | longitudes de Planck |
mile | milla | millas |
furlong | furlong | furlongs |
chain (Gunter's) | cadena (Gunter) | cadenas (Gunter) |
chain (engineer's) | cadena (ingeniero) | cadenas (ingeniero) |
rod | rod | rods |
perch | perch | perches |
pole | pole | poles |
fathom | braza | brazas |
yard | yarda | yardas |
foot | pie | pies |
link | link | links |
inch | pulgada | pulgadas |
hand | mano | manos |
mil | mil | mils |
megaparsec | megapársec | megapársecs |
kiloparsec | kilopársec | kilopársecs |
parsec | pársec | pársecs |
light year | año luz | años luz |
astronomical unit | unidad astronómica | unidades astronómicas |
league | legua | leguas |
nautical mile | milla náutica | millas náuticas |
arpent | arpent | arpents |
pica | pica | picas |
point | punto | puntos |
twip | twip | twips |

[Area] Superficie
kilometer² | kilómetro cuadrado | kilómetros cuadrados |
hectometer² | hectómetro cuadrado | hectómetros cuadrados |
dekameter² | decámetro cuadrado | decámetros cuadrados |
meter² | metro cuadrado | metros cuadrados |
decimeter² | decímetro cuadrado | decímetros cuadrados |
centimeter² | centímetro cuadrado | centímetros cuadrados |
millimeter² | milímetro cuadrado | milímetros cuadrados |
micrometer² | micrómetro cuadrado | micrómetros cuadrados |
nanometer² | nanómetro cuadrado | nanómetros cuadrados |
hectare | hectárea | hectáreas |
are | área | áreas |
barn | barn | barns |
mile² | milla cuadrada | millas cuadradas |
yard² | yarda cuadrada | yardas cuadradas |
foot² | pie cuadrado | pies cuadrados |
inch² | pulgada cuadrada | pulgadas cuadradas |
township | township | townships |
section | sección | secciones |
acre | acre | acres |
rood | rood | roods |
chain² | cadena cuadrada | cadenas cuadradas |
rod² | rod cuadrado | rods cuadrados |
perch² | perch cuadrado | perches cuadrados |
pole² | pole cuadrado | poles cuadrados |
arpent | arpent | arpents |
homestead | homestead | homesteads |
sabin | sabin | sabins |
circular inch | pulgada circular | pulgadas circulares |
circular mil | mil circular | mils circulares |

[Volume] Volumen
meter³ | metro cúbico | metros cúbicos |
decimeter³ | decímetro cúbico | decímetros cúbicos |
centimeter³ | centímetro cúbico | centímetros cúbicos |
millimeter³ | milímetro cúbico | milímetros cúbicos |
micrometer³ | micrómetro cúbico | micrómetros cúbicos |
hectoliter | hectolitro | hectolitros |
dekaliter | decalitro | decalitros |
liter | litro | litros | litros
deciliter | decilitro | decilitros |
centiliter | centilitro | centilitros |
milliliter | mililitro | mililitros |
microliter | microlitro | microlitros |
cc | cc | cc |
drop | gota | gotas |
barrel | barril | barriles |
barrel (oil) | barril (petróleo) | barriles (petróleo) |
gallon | galón | galones |
gallon (UK) | galón (imperial) | galones (imperial) |
quart | cuarto de galón | cuartos de galón |
quart (UK) | cuarto de galón (imperial) | cuartos de galón (imperial) |
pint | pinta | pintas |
pint (UK) | pinta (imperial) | pintas (imperial) |
cup | taza | tazas |
cup (UK) | taza (imperial) | tazas (imperial) |
ounce | onza líquida | onzas líquidas |
ounce (UK) | onza líquida (imperial) | onzas líquidas (imperial) |
tablespoon | cucharada | cucharadas |
tablespoon (UK) | cucharada (imperial) | cucharadas (imperial) |
dessertspoon | cucharada de postre | cucharadas de postre |
dessertspoon (UK) | cucharada de postre (imperial) | cucharadas de postre (imperial) |
teaspoon | cucharadita | cucharaditas |
teaspoon (UK) | cucharadita (imperial) | cucharaditas (imperial) |
gill | gill | gills |
gill (UK) | gill (imperial) | gills (imperial) |
hogshead | hogshead | hogsheads |
mile³ | milla cúbica | millas cúbicas |
yard³ | yarda cúbica | yardas cúbicas |
foot³ | pie cúbico | pies cúbicos |
inch³ | pulgada cúbica | pulgadas cúbicas |
ccf | ccf | ccf |
hundred-foot³ | cien pies cúbicos | cien pies cúbicos |
acre-foot | acre-pie | acres-pie |
acre-inch | acre-pulgada | acres-pulgada |
dekastere | decaestéreo | decaestéreos |
stere | estéreo | estéreos |
decistere | deciestéreo | deciestéreos |
cord | cord | cords |
board foot | pie tablar | pies tablares |
tun | tonel | toneles |

[Volume - Dry] Volumen - áridos
barrel | barril | barriles |
liter | litro | litros | litros
pint | pinta | pintas |
quart | cuarto de galón | cuartos de galón |
peck | peck | pecks |
bushel | bushel | bushels |

[Time] Tiempo
millennium | milenio | milenios |
century | siglo | siglos |
decade | década | décadas |
leap year | año bisiesto | años bisiestos |
year | año | años |
sidereal year | año sidéreo | años sidéreos |
tropical year | año trópico | años trópicos |
month | mes | meses |
fortnight | quincena | quincenas |
week | semana | semanas |
day | día | días |
hour | hora | horas |
minute | minuto | minutos |
second | segundo | segundos |
millisecond | milisegundo | milisegundos |
microsecond | microsegundo | microsegundos |
nanosecond | nanosegundo | nanosegundos |
picosecond | picosegundo | picosegundos |
femtosecond | femtosegundo | femtosegundos |
attosecond | atosegundo | atosegundos |

[Speed] Velocidad
kilometer/hour | kilómetro/hora | kilómetros/hora |
kilometer/minute | kilómetro/minuto | kilómetros/minuto |
kilometer/second | kilómetro/segundo | kilómetros/segundo |
meter/hour | metro/hora | metros/hora |
meter/minute | metro/minuto | metros/minuto |
meter/second | metro/segundo | metros/segundo |
centimeter/hour | centímetro/hora | centímetros/hora |
centimeter/minute | centímetro/minuto | centímetros/minuto |
centimeter/second | centímetro/segundo | centímetros/segundo |
mile/hour | milla/hora | millas/hora |
mile/minute | milla/minuto | millas/minuto |
mile/second | milla/segundo | millas/segundo |
yard/hour | yarda/hora | yardas/hora |
yard/minute | yarda/minuto | yardas/minuto |
yard/second | yarda/segundo | yardas/segundo |
foot/hour | pie/hora | pies/hora |
foot/minute | pie/minuto | pies/minuto |
foot/second | pie/segundo | pies/segundo |
knot | nudo | nudos |
mach (SI standard) | mach (estándar SI) | mach (estándar SI) |
mach (at sea level) | mach (al nivel del mar) | mach (al nivel del mar) |
light | velocidad de la luz | velocidades de la luz |

[Mass] Masa
quintal | quintal | quintales |
kilogram | kilogramo | kilogramos | kilo, kilos
hectogram | hectogramo | hectogramos |
dekagram | decagramo | decagramos |
gram | gramo | gramos |
decigram | decigramo | decigramos |
centigram | centigramo | centigramos |
milligram | miligramo | miligramos |
microgram | microgramo | microgramos |
dyne | dina | dinas |
dalton | dalton | daltons |
kip | kip | kips |
pound | libra | libras |
ounce | onza | onzas |
dram | dracma | dracmas |
poundal | poundal | poundals |
slug | slug | slugs |
slinch | slinch | slinches |
ton | tonelada corta | toneladas cortas |
ton (long) | tonelada larga | toneladas largas |
ton (metric) | tonelada métrica | toneladas métricas |
hundredweight | quintal corto | quintales cortos |
hundredweight (UK) | quintal largo | quintales largos |
quarter | quarter | quarters |
quarter (UK) | quarter (imperial) | quarters (imperial) |
stone | stone | stones |
stone (UK) | stone (imperial) | stones (imperial) |
tonne | tonelada | toneladas |
troy pound | libra troy | libras troy |
troy ounce | onza troy | onzas troy |
carat | quilate | quilates |
grain | grano | granos |
pennyweight | pennyweight | pennyweights |
scruple | escrúpulo | escrúpulos |

[Density] Densidad
gram/millimeter³ | gramo/milímetro cúbico | gramos/milímetro cúbico |
milligram/millimeter³ | miligramo/milímetro cúbico | miligramos/milímetro cúbico |
kilogram/centimeter³ | kilogramo/centímetro cúbico | kilogramos/centímetro cúbico |
gram/centimeter³ | gramo/centímetro cúbico | gramos/centímetro cúbico |
milligram/centimeter³ | miligramo/centímetro cúbico | miligramos/centímetro cúbico |
kilogram/meter³ | kilogramo/metro cúbico | kilogramos/metro cúbico |
gram/meter³ | gramo/metro cúbico | gramos/metro cúbico |
milligram/meter³ | miligramo/metro cúbico | miligramos/metro cúbico |
gram/liter | gramo/litro | gramos/litro |
milligram/liter | miligramo/litro | miligramos/litro |
microgram/liter | microgramo/litro | microgramos/litro |
psi/1000 feet | psi/1000 pies | psi/1000 pies |
pound/inch³ | libra/pulgada cúbica | libras/pulgada cúbica |
ounce/inch³ | onza/pulgada cúbica | onzas/pulgada cúbica |
pound/foot³ | libra/pie cúbico | libras/pie cúbico |
ounce/foot³ | onza/pie cúbico | onzas/pie cúbico |
ton/yard³ | tonelada corta/yarda cúbica | toneladas cortas/yarda cúbica |
pound/gallon | libra/galón | libras/galón |
ounce/gallon | onza/galón | onzas/galón |

[Force] Fuerza
kilonewton | kilonewton | kilonewtons |
newton | newton | newtons |
millinewton | milinewton | milinewtons |
dyne | dina | dinas |
joule/meter | julio/metro | julios/metro |
joule/centimeter | julio/centímetro | julios/centímetro |
kilogram force | kilogramo fuerza | kilogramos fuerza |
gram force | gramo fuerza | gramos fuerza |
ton (long) force | tonelada larga fuerza | toneladas largas fuerza |
ton force | tonelada corta fuerza | toneladas cortas fuerza |
kip force | kip fuerza | kips fuerza |
pound force | libra fuerza | libras fuerza |
ounce force | onza fuerza | onzas fuerza |
poundal | poundal | poundals |

[Energy] Energía
gigajoule | gigajulio | gigajulios |
megajoule | megajulio | megajulios |
kilojoule | kilojulio | kilojulios |
joule | julio | julios |
millijoule | milijulio | milijulios |
microjoule | microjulio | microjulios |
nanojoule | nanojulio | nanojulios |
attojoule | atojulio | atojulios |
erg | ergio | ergios |
gigawatt-hour | gigavatio hora | gigavatios hora |
megawatt-hour | megavatio hora | megavatios hora |
kilowatt-hour | kilovatio hora | kilovatios hora | kilovatio-hora, kilovatios-hora
watt-hour | vatio hora | vatios hora | vatio-hora, vatios-hora
watt-second | vatio segundo | vatios segundo |
horsepower-hour | horsepower hora | horsepower hora |
kilocalorie (international table) | kilocaloría (tabla internacional) | kilocalorías (tabla internacional) |
kilocalorie (thermochemical) | kilocaloría (termoquímica) | kilocalorías (termoquímica) |
calorie (international table) | caloría (tabla internacional) | calorías (tabla internacional) |
calorie (thermochemical) | caloría (termoquímica) | calorías (termoquímica) |
calorie (nutritional) | caloría (nutricional) | calorías (nutricional) |
BTU (international table) | BTU (tabla internacional) | BTU (tabla internacional) |
BTU (thermochemical) | BTU (termoquímica) | BTU (termoquímica) |
MBTU | MBTU | MBTU |
ton-hour (refrigeration) | tonelada de refrigeración hora | toneladas de refrigeración hora |
gigaton | gigatón | gigatones |
megaton | megatón | megatones |
kiloton | kilotón | kilotones |
ton (explosives) | tonelada de TNT | toneladas de TNT |
newton-meter | newton metro | newtons metro |
dyne-centimeter | dina centímetro | dinas centímetro |
gram force-centimeter | gramo fuerza centímetro | gramos fuerza centímetro |
kilogram force-centimeter | kilogramo fuerza centímetro | kilogramos fuerza centímetro |
gram force-meter | gramo fuerza metro | gramos fuerza metro |
kilogram force-meter | kilogramo fuerza metro | kilogramos fuerza metro |
meter-kilopond | metro kilopondio | metros kilopondio |
pound force-foot | libra fuerza pie | libras fuerza pie |
pound force-inch | libra fuerza pulgada | libras fuerza pulgada |
ounce force-inch | onza fuerza pulgada | onzas fuerza pulgada |
foot-pound | pie libra | pies libra |
inch-pound | pulgada libra | pulgadas libra |
inch-ounce | pulgada onza | pulgadas onza |
poundal-foot | poundal pie | poundals pie |
therm | therm | therms |
megaelectron volt | megaelectronvoltio | megaelectronvoltios |
kiloelectron volt | kiloelectronvoltio | kiloelectronvoltios |
electron volt | electronvoltio | electronvoltios |

[Power] Potencia
megawatt | megavatio | megavatios |
kilowatt | kilovatio | kilovatios |
watt | vatio | vatios |
milliwatt | milivatio | milivatios |
horsepower | horsepower | horsepower | caballo de fuerza, caballos de fuerza
horsepower (boiler) | horsepower (caldera) | horsepower (caldera) |
pferdestärke (ps) | caballo de vapor (CV) | caballos de vapor (CV) | caballo de vapor, caballos de vapor, caballo, caballos
BTU/hour (international table) | BTU/hora (tabla internacional) | BTU/hora (tabla internacional) |
BTU/minute (international table) | BTU/minuto (tabla internacional) | BTU/minuto (tabla internacional) |
BTU/second (international table) | BTU/segundo (tabla internacional) | BTU/segundo (tabla internacional) |
BTU/hour (thermochemical) | BTU/hora (termoquímica) | BTU/hora (termoquímica) |
BTU/minute (thermochemical) | BTU/minuto (termoquímica) | BTU/minuto (termoquímica) |
BTU/second (thermochemical) | BTU/segundo (termoquímica) | BTU/segundo (termoquímica) |
MBTU/hour | MBTU/hora | MBTU/hora |
MBH | MBH | MBH |
ton (refrigeration) | tonelada de refrigeración | toneladas de refrigeración |
kilocalorie/hour (international table) | kilocaloría/hora (tabla internacional) | kilocalorías/hora (tabla internacional) |
kilocalorie/minute (international table) | kilocaloría/minuto (tabla internacional) | kilocalorías/minuto (tabla internacional) |
kilocalorie/second (international table) | kilocaloría/segundo (tabla internacional) | kilocalorías/segundo (tabla internacional) |
calorie/hour (international table) | caloría/hora (tabla internacional) | calorías/hora (tabla internacional) |
calorie/minute (international table) | caloría/minuto (tabla internacional) | calorías/minuto (tabla internacional) |
calorie/second (international table) | caloría/segundo (tabla internacional) | calorías/segundo (tabla internacional) |
kilocalorie/hour (thermochemical) | kilocaloría/hora (termoquímica) | kilocalorías/hora (termoquímica) |
kilocalorie/minute (thermochemical) | kilocaloría/minuto (termoquímica) | kilocalorías/minuto (termoquímica) |
kilocalorie/second (thermochemical) | kilocaloría/segundo (termoquímica) | kilocalorías/segundo (termoquímica) |
calorie/hour (thermochemical) | caloría/hora (termoquímica) | calorías/hora (termoquímica) |
calorie/minute (thermochemical) | caloría/minuto (termoquímica) | calorías/minuto (termoquímica) |
calorie/second (thermochemical) | caloría/segundo (termoquímica) | calorías/segundo (termoquímica) |
pound-foot/hour | libra pie/hora | libras pie/hora |
pound-foot/minute | libra pie/minuto | libras pie/minuto |
pound-foot/second | libra pie/segundo | libras pie/segundo |

[Pressure] Presión
megapascal | megapascal | megapascales |
kilopascal | kilopascal | kilopascales |
hectopascal | hectopascal | hectopascales |
pascal | pascal | pascales |
kilonewton/meter² | kilonewton/metro cuadrado | kilonewtons/metro cuadrado |
newton/meter² | newton/metro cuadrado | newtons/metro cuadrado |
newton/centimeter² | newton/centímetro cuadrado | newtons/centímetro cuadrado |
newton/millimeter² | newton/milímetro cuadrado | newtons/milímetro cuadrado |
bar | bar | bares |
millibar | milibar | milibares |
microbar | microbar | microbares |
atmosphere | atmósfera | atmósferas |
psi | psi | psi |
dyne/centimeter² | dina/centímetro cuadrado | dinas/centímetro cuadrado |
kilogram/meter² | kilogramo/metro cuadrado | kilogramos/metro cuadrado |
kilogram/centimeter² | kilogramo/centímetro cuadrado | kilogramos/centímetro cuadrado |
kilogram/millimeter² | kilogramo/milímetro cuadrado | kilogramos/milímetro cuadrado |
ton/foot² | tonelada corta/pie cuadrado | toneladas cortas/pie cuadrado |
ton/inch² | tonelada corta/pulgada cuadrada | toneladas cortas/pulgada cuadrada |
pound/foot² | libra/pie cuadrado | libras/pie cuadrado |
pound/inch² | libra/pulgada cuadrada | libras/pulgada cuadrada |
kip/inch² | kip/pulgada cuadrada | kips/pulgada cuadrada |
torr | torr | torr |
centimeter mercury (0°C) | centímetro de mercurio (0°C) | centímetros de mercurio (0°C) |
millimeter mercury (0°C) | milímetro de mercurio (0°C) | milímetros de mercurio (0°C) |
micron mercury (0°C) | micrón de mercurio (0°C) | micrones de mercurio (0°C) |
centimeter water (4°C) | centímetro de agua (4°C) | centímetros de agua (4°C) |
millimeter water (4°C) | milímetro de agua (4°C) | milímetros de agua (4°C) |
inch mercury (32°F) | pulgada de mercurio (32°F) | pulgadas de mercurio (32°F) |
inch water (60°F) | pulgada de agua (60°F) | pulgadas de agua (60°F) |
foot water (60°F) | pie de agua (60°F) | pies de agua (60°F) |

[Flow] Caudal
gallon/day | galón/día | galones/día |
gallon/hour | galón/hora | galones/hora |
gallon/minute | galón/minuto | galones/minuto |
gallon/second | galón/segundo | galones/segundo |
gallon (UK)/day | galón (imperial)/día | galones (imperial)/día |
gallon (UK)/hour | galón (imperial)/hora | galones (imperial)/hora |
gallon (UK)/minute | galón (imperial)/minuto | galones (imperial)/minuto |
gallon (UK)/second | galón (imperial)/segundo | galones (imperial)/segundo |
barrel (oil)/day | barril (petróleo)/día | barriles (petróleo)/día |
barrel (oil)/hour | barril (petróleo)/hora | barriles (petróleo)/hora |
barrel (oil)/minute | barril (petróleo)/minuto | barriles (petróleo)/minuto |
barrel (oil)/second | barril (petróleo)/segundo | barriles (petróleo)/segundo |
acre-foot/year | acre-pie/año | acres-pie/año |
acre-foot/day | acre-pie/día | acres-pie/día |
acre-foot/hour | acre-pie/hora | acres-pie/hora |
hundred-foot³/day | cien pies cúbicos/día | cien pies cúbicos/día |
hundred-foot³/hour | cien pies cúbicos/hora | cien pies cúbicos/hora |
hundred-foot³/minute | cien pies cúbicos/minuto | cien pies cúbicos/minuto |
ounce/hour | onza/hora | onzas/hora |
ounce/minute | onza/minuto | onzas/minuto |
ounce/second | onza/segundo | onzas/segundo |
ounce (UK)/hour | onza (imperial)/hora | onzas (imperial)/hora |
ounce (UK)/minute | onza (imperial)/minuto | onzas (imperial)/minuto |
ounce (UK)/second | onza (imperial)/segundo | onzas (imperial)/segundo |
liter/day | litro/día | litros/día |
liter/hour | litro/hora | litros/hora |
liter/minute | litro/minuto | litros/minuto |
liter/second | litro/segundo | litros/segundo |
milliliter/day | mililitro/día | mililitros/día |
milliliter/hour | mililitro/hora | mililitros/hora |
milliliter/minute | mililitro/minuto | mililitros/minuto |
milliliter/second | mililitro/segundo | mililitros/segundo |
meter³/day | metro cúbico/día | metros cúbicos/día |
meter³/hour | metro cúbico/hora | metros cúbicos/hora |
meter³/minute | metro cúbico/minuto | metros cúbicos/minuto |
meter³/second | metro cúbico/segundo | metros cúbicos/segundo |
centimeter³/day | centímetro cúbico/día | centímetros cúbicos/día |
centimeter³/hour | centímetro cúbico/hora | centímetros cúbicos/hora |
centimeter³/minute | centímetro cúbico/minuto | centímetros cúbicos/minuto |
centimeter³/second | centímetro cúbico/segundo | centímetros cúbicos/segundo |
yard³/hour | yarda cúbica/hora | yardas cúbicas/hora |
yard³/minute | yarda cúbica/minuto | yardas cúbicas/minuto |
yard³/second | yarda cúbica/segundo | yardas cúbicas/segundo |
foot³/hour | pie cúbico/hora | pies cúbicos/hora |
foot³/minute | pie cúbico/minuto | pies cúbicos/minuto |
foot³/second | pie cúbico/segundo | pies cúbicos/segundo |
inch³/hour | pulgada cúbica/hora | pulgadas cúbicas/hora |
inch³/minute | pulgada cúbica/minuto | pulgadas cúbicas/minuto |
inch³/second | pulgada cúbica/segundo | pulgadas cúbicas/segundo |

[Temperature] Temperatura
Celsius | Celsius | Celsius |
Fahrenheit | Fahrenheit | Fahrenheit |
Kelvin | Kelvin | Kelvin |
Rankine | Rankine | Rankine |
Réaumur | Réaumur | Réaumur |

[Temperature Interval] Diferencia de temperatura
Celsius | Celsius | Celsius |
Fahrenheit | Fahrenheit | Fahrenheit |
Kelvin | Kelvin | Kelvin |
Rankine | Rankine | Rankine |
Réaumur | Réaumur | Réaumur |

[Thermal Expansion] Dilatación térmica
length/length/Celsius | longitud/longitud/Celsius | longitudes/longitud/Celsius |
length/length/Fahrenheit | longitud/longitud/Fahrenheit | longitudes/longitud/Fahrenheit |
length/length/Kelvin | longitud/longitud/Kelvin | longitudes/longitud/Kelvin |
length/length/Rankine | longitud/longitud/Rankine | longitudes/longitud/Rankine |
length/length/Réaumur | longitud/longitud/Réaumur | longitudes/longitud/Réaumur |

[Acceleration] Aceleración
meter/second² | metro/segundo cuadrado | metros/segundo cuadrado |
centimeter/second² | centímetro/segundo cuadrado | centímetros/segundo cuadrado |
gravitational | gravedad estándar | gravedad estándar |
freefall | caída libre | caída libre |
galileo | gal | gales |
mile/second² | milla/segundo cuadrado | millas/segundo cuadrado |
yard/second² | yarda/segundo cuadrado | yardas/segundo cuadrado |
foot/second² | pie/segundo cuadrado | pies/segundo cuadrado |
inch/second² | pulgada/segundo cuadrado | pulgadas/segundo cuadrado |

[Angle] Ángulo
degree | grado | grados |
sign | signo | signos |
radian | radián | radianes |
grad | gradián | gradianes |
minute | minuto | minutos |
second | segundo | segundos |
mil | mil | mils |
revolution | revolución | revoluciones |
circle | círculo | círculos |
turn | vuelta | vueltas |
quadrant | cuadrante | cuadrantes |
right angle | ángulo recto | ángulos rectos |
sextant | sextante | sextantes |
octant | octante | octantes |
point | punto | puntos |
percent grade | pendiente en porcentaje | pendiente en porcentaje |
sine | seno | senos |
cosine | coseno | cosenos |
tangent | tangente | tangentes |

[Angular Velocity] Velocidad angular
degree/day | grado/día | grados/día |
degree/hour | grado/hora | grados/hora |
degree/minute | grado/minuto | grados/minuto |
degree/second | grado/segundo | grados/segundo |
radian/day | radián/día | radianes/día |
radian/hour | radián/hora | radianes/hora |
radian/minute | radián/minuto | radianes/minuto |
radian/second | radián/segundo | radianes/segundo |
revolution/day | revolución/día | revoluciones/día |
revolution/hour | revolución/hora | revoluciones/hora |
revolution/minute | revolución/minuto | revoluciones/minuto |
revolution/second | revolución/segundo | revoluciones/segundo |

[Luminance] Luminancia
stilb | stilb | stilbs |
candela/meter² | candela/metro cuadrado | candelas/metro cuadrado |
candela/centimeter² | candela/centímetro cuadrado | candelas/centímetro cuadrado |
candela/foot² | candela/pie cuadrado | candelas/pie cuadrado |
lumen/meter²/steradian | lumen/metro cuadrado/estereorradián | lúmenes/metro cuadrado/estereorradián |
lumen/centimeter²/steradian | lumen/centímetro cuadrado/estereorradián | lúmenes/centímetro cuadrado/estereorradián |
lumen/foot²/steradian | lumen/pie cuadrado/estereorradián | lúmenes/pie cuadrado/estereorradián |
watt/centimeter²/steradian (at 555 nm) | vatio/centímetro²/estereorradián (a 555 nm) | vatios/centímetro²/estereorradián (a 555 nm) |
nit | nit | nits |
millinit | milinit | milinits |
foot-lambert | pie-lambert | pies-lambert |
lambert | lambert | lamberts |
millilambert | mililambert | mililamberts |
apostilb | apostilb | apostilbs |
blondel | blondel | blondels |
bril | bril | brils |
skot | skot | skots |

[Illumination] Iluminancia
foot-candle | pie-candela | pies-candela |
meter-candle | metro-candela | metros-candela |
centimeter-candle | centímetro-candela | centímetros-candela |
flame | flame | flames |
lux | lux | lux |
nox | nox | nox |
phot | phot | phots |
lumen/meter² | lumen/metro cuadrado | lúmenes/metro cuadrado |
lumen/centimeter² | lumen/centímetro cuadrado | lúmenes/centímetro cuadrado |
lumen/foot² | lumen/pie cuadrado | lúmenes/pie cuadrado |
watt/centimeter² (at 555 nm) | vatio/centímetro cuadrado (a 555 nm) | vatios/centímetro cuadrado (a 555 nm) |

[Numbers] Sistemas de numeración
binary | binario | binarios |
octal | octal | octal |
decimal | decimal | decimal |
hexadecimal | hexadecimal | hexadecimal |
Roman numeral | números romanos | números romanos |
base- 2 | base- 2 | base- 2 |
base- 3 | base- 3 | base- 3 |
base- 4 | base- 4 | base- 4 |
base- 5 | base- 5 | base- 5 |
base- 6 | base- 6 | base- 6 |
base- 7 | base- 7 | base- 7 |
base- 8 | base- 8 | base- 8 |
base- 9 | base- 9 | base- 9 |
base-10 | base-10 | base-10 |
base-11 | base-11 | base-11 |
base-12 | base-12 | base-12 |
base-13 | base-13 | base-13 |
base-14 | base-14 | base-14 |
base-15 | base-15 | base-15 |
base-16 | base-16 | base-16 |
base-17 | base-17 | base-17 |
base-18 | base-18 | base-18 |
base-19 | base-19 | base-19 |
base-20 | base-20 | base-20 |
base-21 | base-21 | base-21 |
base-22 | base-22 | base-22 |
base-23 | base-23 | base-23 |
base-24 | base-24 | base-24 |
base-25 | base-25 | base-25 |
base-26 | base-26 | base-26 |
base-27 | base-27 | base-27 |
base-28 | base-28 | base-28 |
base-29 | base-29 | base-29 |
base-30 | base-30 | base-30 |
base-31 | base-31 | base-31 |
base-32 | base-32 | base-32 |
base-33 | base-33 | base-33 |
base-34 | base-34 | base-34 |
base-35 | base-35 | base-35 |
base-36 | base-36 | base-36 |

[Fractions] Fracciones
fraction | fracción | fracciones |
mixed number | número mixto | números mixtos |
decimal number | número decimal | números decimales |

[Data Storage] Almacenamiento de datos
bit | bit | bits |
nibble | nibble | nibbles |
octet | octeto | octetos |
byte | byte | bytes |
character | carácter | caracteres |
word | palabra | palabras |
double-word | palabra doble | palabras dobles |
quadruple-word | palabra cuádruple | palabras cuádruples |
block | bloque | bloques |
kilobit | kilobit | kilobits |
kilobyte | kilobyte | kilobytes |
kilobyte (10^3 bytes) | kilobyte (10^3 bytes) | kilobytes (10^3 bytes) |
megabit | megabit | megabits |
megabyte | megabyte | megabytes |
megabyte (10^6 bytes) | megabyte (10^6 bytes) | megabytes (10^6 bytes) |
gigabit | gigabit | gigabits |
gigabyte | gigabyte | gigabytes |
gigabyte (10^9 bytes) | gigabyte (10^9 bytes) | gigabytes (10^9 bytes) |
terabit | terabit | terabits |
terabyte | terabyte | terabytes |
terabyte (10^12 bytes) | terabyte (10^12 bytes) | terabytes (10^12 bytes) |
petabit | petabit | petabits |
petabyte | petabyte | petabytes |
petabyte (10^15 bytes) | petabyte (10^15 bytes) | petabytes (10^15 bytes) |
exabit | exabit | exabits |
exabyte | exabyte | exabytes |
exabyte (10^18 bytes) | exabyte (10^18 bytes) | exabytes (10^18 bytes) |
floppy disk (3.5", DD) | disquete (3,5", DD) | disquete (3,5", DD) |
floppy disk (3.5", HD) | disquete (3,5", HD) | disquete (3,5", HD) |
floppy disk (3.5", ED) | disquete (3,5", ED) | disquete (3,5", ED) |
floppy disk (5.25", DD) | disquete (5,25", DD) | disquete (5,25", DD) |
floppy disk (5.25", HD) | disquete (5,25", HD) | disquete (5,25", HD) |
Zip 100 | Zip 100 | Zip 100 |
Zip 250 | Zip 250 | Zip 250 |
Jaz 1GB | Jaz 1GB | Jaz 1GB |
Jaz 2GB | Jaz 2GB | Jaz 2GB |
CD (74 minute) | CD (74 minutos) | CD (74 minutos) |
CD (80 minute) | CD (80 minutos) | CD (80 minutos) |
DVD (1 layer, 1 side) | DVD (1 capa, 1 cara) | DVD (1 capa, 1 cara) |
DVD (2 layer, 1 side) | DVD (2 capas, 1 cara) | DVD (2 capas, 1 cara) |
DVD (1 layer, 2 side) | DVD (1 capa, 2 caras) | DVD (1 capa, 2 caras) |
DVD (2 layer, 2 side) | DVD (2 capas, 2 caras) | DVD (2 capas, 2 caras) |
Blu-ray (1 layer) | Blu-ray (1 capa) | Blu-ray (1 capa) |
Blu-ray (2 layer) | Blu-ray (2 capas) | Blu-ray (2 capas) |

[Data Transfer] Transferencia de datos
bit/second | bit/segundo | bits/segundo |
byte/second | byte/segundo | bytes/segundo |
kilobit/second | kilobit/segundo | kilobits/segundo |
kilobyte/second | kilobyte/segundo | kilobytes/segundo |
megabit/second | megabit/segundo | megabits/segundo |
megabyte/second | megabyte/segundo | megabytes/segundo |
gigabit/second | gigabit/segundo | gigabits/segundo |
gigabyte/second | gigabyte/segundo | gigabytes/segundo |
megabit/minute | megabit/minuto | megabits/minuto |
megabyte/minute | megabyte/minuto | megabytes/minuto |
gigabit/minute | gigabit/minuto | gigabits/minuto |
gigabyte/minute | gigabyte/minuto | gigabytes/minuto |
ethernet (10 megabit) | Ethernet (10 Megabit) | Ethernet (10 Megabit) |
ethernet (100 megabit) | Ethernet (100 Megabit) | Ethernet (100 Megabit) |
ethernet (gigabit) | Ethernet (gigabit) | Ethernet (gigabit) |
ethernet (10 gigabit) | Ethernet (10 Gigabit) | Ethernet (10 Gigabit) |
token ring | Token Ring | Token Ring |
T1 | T1 | T1 |
T2 | T2 | T2 |
T3 | T3 | T3 |
T4 | T4 | T4 |
ATM | ATM | ATM |
OC3 | OC3 | OC3 |
OC12 | OC12 | OC12 |
OC48 | OC48 | OC48 |
OC192 | OC192 | OC192 |
ISDN (single channel) | ISDN (un canal) | ISDN (un canal) |
ISDN (dual channel) | ISDN (dos canales) | ISDN (dos canales) |
IDSL | IDSL | IDSL |
baud | baudio | baudios |
character/second | carácter/segundo | caracteres/segundo |
modem (110) | módem (110) | módem (110) |
modem (300) | módem (300) | módem (300) |
modem (1200) | módem (1200) | módem (1200) |
modem (2400) | módem (2400) | módem (2400) |
modem (9600) | módem (9600) | módem (9600) |
modem (14.4k) | módem (14.4k) | módem (14.4k) |
modem (28.8k) | módem (28.8k) | módem (28.8k) |
modem (33.6k) | módem (33.6k) | módem (33.6k) |
modem (56k) | módem (56k) | módem (56k) |
SCSI (Async) | SCSI (Async) | SCSI (Async) |
SCSI (Sync) | SCSI (Sync) | SCSI (Sync) |
SCSI (Fast) | SCSI (Fast) | SCSI (Fast) |
SCSI (Fast Ultra) | SCSI (Fast Ultra) | SCSI (Fast Ultra) |
SCSI (Fast Wide) | SCSI (Fast Wide) | SCSI (Fast Wide) |
SCSI (Fast Ultra Wide) | SCSI (Fast Ultra Wide) | SCSI (Fast Ultra Wide) |
SCSI (Ultra-2) | SCSI (Ultra-2) | SCSI (Ultra-2) |
SCSI (Ultra-3) | SCSI (Ultra-3) | SCSI (Ultra-3) |
SCSI (LVD Ultra80) | SCSI (LVD Ultra80) | SCSI (LVD Ultra80) |
SCSI (LVD Ultra160) | SCSI (LVD Ultra160) | SCSI (LVD Ultra160) |
SCSI (LVD Ultra320) | SCSI (LVD Ultra320) | SCSI (LVD Ultra320) |
SAS 1.0 | SAS 1.0 | SAS 1.0 |
SAS 2.0 | SAS 2.0 | SAS 2.0 |
Fiber Channel (1GFC) | Fiber Channel (1GFC) | Fiber Channel (1GFC) |
Fiber Channel (2GFC) | Fiber Channel (2GFC) | Fiber Channel (2GFC) |
Fiber Channel (4GFC) | Fiber Channel (4GFC) | Fiber Channel (4GFC) |
Fiber Channel (8GFC) | Fiber Channel (8GFC) | Fiber Channel (8GFC) |
Fiber Channel (16GFC) | Fiber Channel (16GFC) | Fiber Channel (16GFC) |
Fiber Channel (20GFC) | Fiber Channel (20GFC) | Fiber Channel (20GFC) |
IDE (PIO mode 0) | IDE (modo PIO 0) | IDE (modo PIO 0) |
IDE (PIO mode 1) | IDE (modo PIO 1) | IDE (modo PIO 1) |
IDE (PIO mode 2) | IDE (modo PIO 2) | IDE (modo PIO 2) |
IDE (PIO mode 3) | IDE (modo PIO 3) | IDE (modo PIO 3) |
IDE (PIO mode 4) | IDE (modo PIO 4) | IDE (modo PIO 4) |
IDE (DMA mode 0) | IDE (modo DMA 0) | IDE (modo DMA 0) |
IDE (DMA mode 1) | IDE (modo DMA 1) | IDE (modo DMA 1) |
IDE (DMA mode 2) | IDE (modo DMA 2) | IDE (modo DMA 2) |
IDE (UDMA mode 0) | IDE (modo UDMA 0) | IDE (modo UDMA 0) |
IDE (UDMA mode 1) | IDE (modo UDMA 1) | IDE (modo UDMA 1) |
IDE (UDMA mode 2) | IDE (modo UDMA 2) | IDE (modo UDMA 2) |
IDE (UDMA mode 3) | IDE (modo UDMA 3) | IDE (modo UDMA 3) |
IDE (UDMA mode 4) | IDE (modo UDMA 4) | IDE (modo UDMA 4) |
IDE (UDMA mode 5) | IDE (modo UDMA 5) | IDE (modo UDMA 5) |
IDE (UDMA mode 6) | IDE (modo UDMA 6) | IDE (modo UDMA 6) |
IDE (UDMA-33) | IDE (UDMA-33) | IDE (UDMA-33) |
IDE (UDMA-66) | IDE (UDMA-66) | IDE (UDMA-66) |
IDE (UDMA-100) | IDE (UDMA-100) | IDE (UDMA-100) |
IDE (UDMA-133) | IDE (UDMA-133) | IDE (UDMA-133) |
SATA 1.0 | SATA 1.0 | SATA 1.0 |
SATA 2.0 | SATA 2.0 | SATA 2.0 |
SATA 3.0 | SATA 3.0 | SATA 3.0 |
USB 1.0 | USB 1.0 | USB 1.0 |
USB 2.0 | USB 2.0 | USB 2.0 |
USB 3.0 | USB 3.0 | USB 3.0 |
FireWire 400 (IEEE-1394) | FireWire 400 (IEEE-1394) | FireWire 400 (IEEE-1394) |
FireWire 800 (IEEE-1394b) | FireWire 800 (IEEE-1394b) | FireWire 800 (IEEE-1394b) |
IrDA | IrDA | IrDA |
IrDA-2 | IrDA-2 | IrDA-2 |
CD  1X | CD  1X | CD  1X |
CD  2X | CD  2X | CD  2X |
CD  3X | CD  3X | CD  3X |
CD  4X | CD  4X | CD  4X |
CD  6X | CD  6X | CD  6X |
CD  8X | CD  8X | CD  8X |
CD 12X | CD 12X | CD 12X |
CD 16X | CD 16X | CD 16X |
CD 24X | CD 24X | CD 24X |
CD 32X | CD 32X | CD 32X |
CD 40X | CD 40X | CD 40X |
CD 48X | CD 48X | CD 48X |
CD 52X | CD 52X | CD 52X |
CD 56X | CD 56X | CD 56X |
CD 72X | CD 72X | CD 72X |
DVD  1X | DVD  1X | DVD  1X |
DVD  2X | DVD  2X | DVD  2X |
DVD  4X | DVD  4X | DVD  4X |
DVD  6X | DVD  6X | DVD  6X |
DVD  8X | DVD  8X | DVD  8X |
DVD 10X | DVD 10X | DVD 10X |
DVD 12X | DVD 12X | DVD 12X |
DVD 16X | DVD 16X | DVD 16X |
DVD 18X | DVD 18X | DVD 18X |
DVD 20X | DVD 20X | DVD 20X |
DVD 22X | DVD 22X | DVD 22X |
DVD 24X | DVD 24X | DVD 24X |
Blu-ray  1X | Blu-ray  1X | Blu-ray  1X |
Blu-ray  2X | Blu-ray  2X | Blu-ray  2X |
Blu-ray  4X | Blu-ray  4X | Blu-ray  4X |
Blu-ray  6X | Blu-ray  6X | Blu-ray  6X |
Blu-ray  8X | Blu-ray  8X | Blu-ray  8X |
Blu-ray 10X | Blu-ray 10X | Blu-ray 10X |
Blu-ray 12X | Blu-ray 12X | Blu-ray 12X |
ISA (8-bit) | ISA (8 bits) | ISA (8 bits) |
ISA (16-bit) | ISA (16 bits) | ISA (16 bits) |
VLB | VLB | VLB |
PCI | PCI | PCI |
PCI (64-bit) | PCI (64 bits) | PCI (64 bits) |
PCI (64-bit 66MHz) | PCI (64 bits 66MHz) | PCI (64 bits 66MHz) |
PCI-X | PCI-X | PCI-X |
AGP | AGP | AGP |
AGP 2X | AGP 2X | AGP 2X |
AGP 4X | AGP 4X | AGP 4X |
AGP 8X | AGP 8X | AGP 8X |
PCI Express 1.0 (x1) | PCI Express 1.0 (x1) | PCI Express 1.0 (x1) |
PCI Express 1.0 (x4) | PCI Express 1.0 (x4) | PCI Express 1.0 (x4) |
PCI Express 1.0 (x8) | PCI Express 1.0 (x8) | PCI Express 1.0 (x8) |
PCI Express 1.0 (x16) | PCI Express 1.0 (x16) | PCI Express 1.0 (x16) |
PCI Express 2.0 (x1) | PCI Express 2.0 (x1) | PCI Express 2.0 (x1) |
PCI Express 2.0 (x4) | PCI Express 2.0 (x4) | PCI Express 2.0 (x4) |
PCI Express 2.0 (x8) | PCI Express 2.0 (x8) | PCI Express 2.0 (x8) |
PCI Express 2.0 (x16) | PCI Express 2.0 (x16) | PCI Express 2.0 (x16) |
PCI Express 3.0 (x1) | PCI Express 3.0 (x1) | PCI Express 3.0 (x1) |
PCI Express 3.0 (x4) | PCI Express 3.0 (x4) | PCI Express 3.0 (x4) |
PCI Express 3.0 (x8) | PCI Express 3.0 (x8) | PCI Express 3.0 (x8) |
PCI Express 3.0 (x16) | PCI Express 3.0 (x16) | PCI Express 3.0 (x16) |

[Dynamic Viscosity] Viscosidad dinámica
newton-second/meter² | newton segundo/metro cuadrado | newtons segundo/metro cuadrado |
millinewton-second/meter² | milinewton segundo/metro cuadrado | milinewtons segundo/metro cuadrado |
dyne-second/centimeter² | dina segundo/centímetro cuadrado | dinas segundo/centímetro cuadrado |
poise | poise | poises |
centipoise | centipoise | centipoises |
pascal-second | pascal segundo | pascales segundo |
pound force-second/foot² | libra fuerza segundo/pie cuadrado | libras fuerza segundo/pie cuadrado |
poundal-second/foot² | poundal segundo/pie cuadrado | poundals segundo/pie cuadrado |
gram/centimeter-second | gramo/centímetro segundo | gramos/centímetro segundo |
slug/foot-second | slug/pie segundo | slugs/pie segundo |
pound/foot-second | libra/pie segundo | libras/pie segundo |

[Kinematic Viscosity] Viscosidad cinemática
stoke | stokes | stokes |
centistoke | centistokes | centistokes |
meter²/second | metro cuadrado/segundo | metros cuadrados/segundo |
centimeter²/second | centímetro cuadrado/segundo | centímetros cuadrados/segundo |
millimeter²/second | milímetro cuadrado/segundo | milímetros cuadrados/segundo |
foot²/second | pie cuadrado/segundo | pies cuadrados/segundo |

[Conductance] Conductancia eléctrica
abmho | abmho | abmhos |
mho | mho | mhos |
gemmho | gemmho | gemmhos |
micromho | micromho | micromhos |
megasiemens | megasiemens | megasiemens |
kilosiemens | kilosiemens | kilosiemens |
siemens | siemens | siemens |
millisiemens | milisiemens | milisiemens |
microsiemens | microsiemens | microsiemens |
statmho | statmho | statmhos |

[Capacitance] Capacidad eléctrica
abfarad | abfaradio | abfaradios |
farad | faradio | faradios |
statfarad | statfaradio | statfaradios |

[Charge] Carga eléctrica
abcoulomb | abculombio | abculombios |
coulomb | culombio | culombios |
statcoulomb | statculombio | statculombios |
franklin | franklin | franklins |
ampere-hour | amperio hora | amperios hora |
ampere-minute | amperio minuto | amperios minuto |
ampere-second | amperio segundo | amperios segundo |
faraday | faraday | faradays |

[Thermal Conductivity] Conductividad térmica
BTU-inch/hour-foot²-°F | BTU pulgada/hora pie cuadrado °F | BTU pulgada/hora pie cuadrado °F |
BTU/hour-foot-°F | BTU/hora pie °F | BTU/hora pie °F |
calorie/second-centimeter-°C | caloría/segundo centímetro °C | calorías/segundo centímetro °C |
kilowatt/meter-K | kilovatio/metro kelvin | kilovatios/metro kelvin |
watt/meter-K | vatio/metro kelvin | vatios/metro kelvin |
watt/centimeter-°C | vatio/centímetro °C | vatios/centímetro °C |

[Radiation - Activity] Radiación - Actividad
terabecquerel | terabecquerel | terabecquereles |
gigabecquerel | gigabecquerel | gigabecquereles |
megabecquerel | megabecquerel | megabecquereles |
kilobecquerel | kilobecquerel | kilobecquereles |
becquerel | becquerel | becquereles |
millibecquerel | milibecquerel | milibecquereles |
kilocurie | kilocurio | kilocurios |
curie | curio | curios |
millicurie | milicurio | milicurios |
microcurie | microcurio | microcurios |
nanocurie | nanocurio | nanocurios |
picocurie | picocurio | picocurios |
rutherford | rutherford | rutherfords |
disintegrations/second | desintegraciones/segundo | desintegraciones/segundo |
disintegrations/minute | desintegraciones/minuto | desintegraciones/minuto |

[Radiation - Exposure] Radiación - Exposición
sievert | sievert | sieverts |
millicurie of intensity hour | milicurio hora de intensidad | milicurios hora de intensidad |
roentgen | roentgen | roentgens |
tissue roentgen | roentgen tisular | roentgens tisulares |
parker | parker | parkers |
rep | rep | reps |
rem | rem | rems |
millirem | milirem | milirems |
coulomb/kilogram | culombio/kilogramo | culombios/kilogramo |
millicoulomb/kilogram | miliculombio/kilogramo | miliculombios/kilogramo |
microcoulomb/kilogram | microculombio/kilogramo | microculombios/kilogramo |

[Radiation - Absorbed Dose] Radiación - Dosis absorbida
rad | rad | rads |
millirad | milirad | milirads |
kilogray | kilogray | kilograys |
gray | gray | grays |
milligray | miligray | miligrays |
microgray | microgray | micrograys |

[Fuel Efficiency] Consumo de combustible
miles/gallon | millas/galón | millas/galón |
miles/gallon (UK) | millas/galón (imperial) | millas/galón (imperial) |
liters/kilometer | litros/kilómetro | litros/kilómetro |
liters/10 kilometers | litros/10 kilómetros | litros/10 kilómetros |
liters/100 kilometers | litros/100 kilómetros | litros/100 kilómetros |
miles/liter | millas/litro | millas/litro |
kilometers/liter | kilómetros/litro | kilómetros/litro |

[Specific Heat] Calor específico
BTU/pound °F | BTU/libra °F | BTU/libra °F |
calorie/gram °C | caloría/gramo °C | calorías/gramo °C |
kilojoule/kilogram °K | kilojulio/kilogramo °K | kilojulios/kilogramo °K |

[Latent Heat] Calor latente
BTU/pound | BTU/libra | BTU/libra |
calorie/gram | caloría/gramo | calorías/gramo |
kilojoule/kilogram | kilojulio/kilogramo | kilojulios/kilogramo |

[HVAC Efficiency] Eficiencia de climatización
energy efficiency ratio | índice de eficiencia energética (EER) | índices de eficiencia energética (EER) |
coefficient of performance | coeficiente de rendimiento (COP) | coeficientes de rendimiento (COP) |
kilowatt/ton | kilovatio/tonelada de refrigeración | kilovatio/tonelada de refrigeraciónes |

[Hydrometer] Hidrómetro
specific gravity (60°F/60°F) | gravedad específica (60°F/60°F) | gravedades específicas (60°F/60°F) |
°API | °API | °API |

[Magnetomotive Force] Fuerza magnetomotriz
ampere turn | amperio vuelta | amperios vuelta |
kiloampere turn | kiloamperio vuelta | kiloamperios vuelta |
milliampere turn | miliamperio vuelta | miliamperios vuelta |
abampere turn | abamperio vuelta | abamperios vuelta |
gilbert | gilbert | gilberts |

[Magnetic Field Strength] Intensidad de campo magnético
ampere/meter | amperio/metro | amperios/metro |
ampere turn/meter | amperio vuelta/metro | amperios vuelta/metro |
kiloampere/meter | kiloamperio/metro | kiloamperios/metro |
oersted | oersted | oersteds |

[Magnetic Flux] Flujo magnético
weber | weber | webers |
milliweber | miliweber | miliwebers |
microweber | microweber | microwebers |
volt second | voltio segundo | voltios segundo |
unit pole | polo unidad | polos unidad |
line | línea | líneas |
kiloline | kilolínea | kilolíneas |
megaline | megalínea | megalíneas |
maxwell | maxwell | maxwells |
tesla meter² | tesla metro cuadrado | teslas metro cuadrado |
tesla centimeter² | tesla centímetro cuadrado | teslas centímetro cuadrado |
gauss centimeter² | gauss centímetro cuadrado | gauss centímetro cuadrado |
magnetic flux quantum | cuanto de flujo magnético | cuantos de flujo magnético |

[Magnetic Flux Density] Densidad de flujo magnético
tesla | tesla | teslas |
weber/meter² | weber/metro cuadrado | webers/metro cuadrado |
weber/centimeter² | weber/centímetro cuadrado | webers/centímetro cuadrado |
weber/inch² | weber/pulgada cuadrada | webers/pulgada cuadrada |
maxwell/meter² | maxwell/metro cuadrado | maxwells/metro cuadrado |
maxwell/centimeter² | maxwell/centímetro cuadrado | maxwells/centímetro cuadrado |
maxwell/inch² | maxwell/pulgada cuadrada | maxwells/pulgada cuadrada |
gauss | gauss | gauss |
line/centimeter² | línea/centímetro cuadrado | líneas/centímetro cuadrado |
line/inch² | línea/pulgada cuadrada | líneas/pulgada cuadrada |
gamma | gamma | gammas |

[Frequency] Frecuencia
hertz | hercio | hercios |
millihertz | milihercio | milihercios |
kilohertz | kilohercio | kilohercios |
megahertz | megahercio | megahercios |
gigahertz | gigahercio | gigahercios |
terahertz | terahercio | terahercios |
cycle/second | ciclo/segundo | ciclos/segundo |
kilocycle/second | kilociclo/segundo | kilociclos/segundo |
megacycle/second | megaciclo/segundo | megaciclos/segundo |
cycle/minute | ciclo/minuto | ciclos/minuto |
cycle/hour | ciclo/hora | ciclos/hora |
revolution/second | revolución/segundo | revoluciones/segundo |
revolution/minute | revolución/minuto | revoluciones/minuto |
beat/minute | pulsación/minuto | pulsaciones/minuto | latido/minuto, latidos/minuto

[Electric Current] Corriente eléctrica
ampere | amperio | amperios |
kiloampere | kiloamperio | kiloamperios |
milliampere | miliamperio | miliamperios |
microampere | microamperio | microamperios |
nanoampere | nanoamperio | nanoamperios |
coulomb/second | culombio/segundo | culombios/segundo |
abampere | abamperio | abamperios |
statampere | statamperio | statamperios |

[Electric Potential] Potencial eléctrico
volt | voltio | voltios |
megavolt | megavoltio | megavoltios |
kilovolt | kilovoltio | kilovoltios |
millivolt | milivoltio | milivoltios |
microvolt | microvoltio | microvoltios |
watt/ampere | vatio/amperio | vatios/amperio |
abvolt | abvoltio | abvoltios |
statvolt | statvoltio | statvoltios |

[Electrical Resistance] Resistencia eléctrica
ohm | ohmio | ohmios |
gigaohm | gigaohmio | gigaohmios |
megaohm | megaohmio | megaohmios |
kiloohm | kiloohmio | kiloohmios |
milliohm | miliohmio | miliohmios |
microohm | microohmio | microohmios |
volt/ampere | voltio/amperio | voltios/amperio |
abohm | abohmio | abohmios |
statohm | statohmio | statohmios |

[Inductance] Inductancia
henry | henrio | henrios |
millihenry | milihenrio | milihenrios |
microhenry | microhenrio | microhenrios |
nanohenry | nanohenrio | nanohenrios |
weber/ampere | weber/amperio | webers/amperio |
abhenry | abhenrio | abhenrios |
stathenry | stathenrio | stathenrios |

[Typography] Tipografía
point | punto | puntos |
pica | pica | picas |
twip | twip | twips |
pixel | píxel | píxeles |
Didot point | punto Didot | puntos Didot |
cicero | cícero | cíceros |
TeX point | punto TeX | puntos TeX |
inch | pulgada | pulgadas |
millimeter | milímetro | milímetros |
centimeter | centímetro | centímetros |
Q | Q | Q |

[Currency] Divisas
EUR — euro | EUR — euro | EUR — euro |
USD — US dollar | USD — dólar estadounidense | USD — dólar estadounidense |
JPY — Japanese yen | JPY — yen japonés | JPY — yen japonés |
BGN — Bulgarian lev | BGN — lev búlgaro | BGN — lev búlgaro |
CZK — Czech koruna | CZK — corona checa | CZK — corona checa |
DKK — Danish krone | DKK — corona danesa | DKK — corona danesa |
GBP — pound sterling | GBP — libra esterlina | GBP — libra esterlina | libra, libras, libra esterlina, libras esterlinas, libra británica, libras británicas
HUF — Hungarian forint | HUF — forinto húngaro | HUF — forinto húngaro |
PLN — Polish zloty | PLN — esloti polaco | PLN — esloti polaco |
RON — Romanian leu | RON — leu rumano | RON — leu rumano |
SEK — Swedish krona | SEK — corona sueca | SEK — corona sueca |
CHF — Swiss franc | CHF — franco suizo | CHF — franco suizo |
ISK — Icelandic krona | ISK — corona islandesa | ISK — corona islandesa |
NOK — Norwegian krone | NOK — corona noruega | NOK — corona noruega |
TRY — Turkish lira | TRY — lira turca | TRY — lira turca |
AUD — Australian dollar | AUD — dólar australiano | AUD — dólar australiano |
BRL — Brazilian real | BRL — real brasileño | BRL — real brasileño |
CAD — Canadian dollar | CAD — dólar canadiense | CAD — dólar canadiense |
CNY — Chinese yuan renminbi | CNY — yuan renminbi chino | CNY — yuan renminbi chino |
HKD — Hong Kong dollar | HKD — dólar de Hong Kong | HKD — dólar de Hong Kong |
IDR — Indonesian rupiah | IDR — rupia indonesia | IDR — rupia indonesia |
ILS — Israeli shekel | ILS — séquel israelí | ILS — séquel israelí |
INR — Indian rupee | INR — rupia india | INR — rupia india |
KRW — South Korean won | KRW — won surcoreano | KRW — won surcoreano |
MXN — Mexican peso | MXN — peso mexicano | MXN — peso mexicano |
MYR — Malaysian ringgit | MYR — ringgit malayo | MYR — ringgit malayo |
NZD — New Zealand dollar | NZD — dólar neozelandés | NZD — dólar neozelandés |
PHP — Philippine peso | PHP — peso filipino | PHP — peso filipino |
SGD — Singapore dollar | SGD — dólar de Singapur | SGD — dólar de Singapur |
THB — Thai baht | THB — bat tailandés | THB — bat tailandés |
ZAR — South African rand | ZAR — rand sudafricano | ZAR — rand sudafricano |
)table";
}
