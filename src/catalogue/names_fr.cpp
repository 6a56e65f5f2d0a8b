// The French names of the built-in categories and units; the format is described in
// catalogue_names.h.
#include "catalogue_names.h"

// Returns a view over one raw string literal, which has static storage duration, so the view stays
// valid for the whole program and each call yields the same characters without allocating. The
// text starts with a newline, because one follows the opening delimiter. It is split into sections
// by blank lines. Each section opens with "[English category] French category" and lists rows of
// pipe-separated fields. For example, "kilogram | kilogramme | kilogrammes | kilo, kilos" holds an
// English key, a French singular, a French plural and, after the trailing pipe, a comma-separated
// list that stays empty on most rows.
std::string_view FrenchNamesTable() {
    // The "table" delimiter lets rows contain quotes and parentheses, such as 3.5" and Gunter's,
    // without escapes; a row containing the closing delimiter would end the literal early. English
    // keys such as point, mil and arpent repeat under several headers, so a key is only
    // unambiguous together with its section. Plurals cannot be derived by appending s, since rows
    // like "month | mois | mois" repeat the singular. Accented letters, ² and the dash are
    // multi-byte under a UTF-8 execution charset, so "mètre" then spans 6 bytes for 5 letters.
    return R"table(
[Length] Longueur
kilometer | kilomètre | kilomètres |
hectometer | hectomètre | hectomètres |
dekameter | décamètre | décamètres |
meter | mètre | mètres |
decimeter | décimètre | décimètres |
centimeter | centimètre | centimètres |
millimeter | millimètre | millimètres |
micrometer | micromètre | micromètres |
nanometer | nanomètre | nanomètres |
angstrom | ångström | ångströms |
fermi | fermi | fermis |
planck | longueur de Planck | longueurs de Planck |
mile | mille | milles | mile, miles
furlong | furlong | furlongs |
chain (Gunter's) | chaîne (Gunter) | chaînes (Gunter) |
chain (engineer's) | chaîne (ingénieur) | chaînes (ingénieur) |
rod | rod | rods |
perch | perche | perches |
pole | pole | poles |
fathom | brasse | brasses |
yard | yard | yards |
foot | pied | pieds |
link | link | links |
inch | pouce | pouces |
hand | main | mains |
mil | mil | mils |
megaparsec | mégaparsec | mégaparsecs |
kiloparsec | kiloparsec | kiloparsecs |
parsec | parsec | parsecs |
light year | année-lumière | années-lumière |
astronomical unit | unité astronomique | unités astronomiques |
league | lieue | lieues |
nautical mile | mille marin | milles marins |
arpent | arpent | arpents |
pica | pica | picas |
point | point | points |
twip | twip | twips |

[Area] Superficie
kilometer² | kilomètre carré | kilomètres carrés |
hectometer² | hectomètre carré | hectomètres carrés |
dekameter² | décamètre carré | décamètres carrés |
meter² | mètre carré | mètres carrés |
decimeter² | décimètre carré | décimètres carrés |
centimeter² | centimètre carré | centimètres carrés |
millimeter² | millimètre carré | millimètres carrés |
micrometer² | micromètre carré | micromètres carrés |
nanometer² | nanomètre carré | nanomètres carrés |
hectare | hectare | hectares |
are | are | ares |
barn | barn | barns |
mile² | mille carré | milles carrés |
yard² | yard carré | yards carrés |
foot² | pied carré | pieds carrés |
inch² | pouce carré | pouces carrés |
township | township | townships |
section | section | sections |
acre | acre | acres |
rood | rood | roods |
chain² | chaîne carrée | chaînes carrées |
rod² | rod carré | rods carrés |
perch² | perche carrée | perches carrées |
pole² | pole carré | poles carrés |
arpent | arpent | arpents |
homestead | homestead | homesteads |
sabin | sabin | sabins |
circular inch | pouce circulaire | pouces circulaires |
circular mil | mil circulaire | mils circulaires |

[Volume] Volume
meter³ | mètre cube | mètres cubes |
decimeter³ | décimètre cube | décimètres cubes |
centimeter³ | centimètre cube | centimètres cubes |
millimeter³ | millimètre cube | millimètres cubes |
micrometer³ | micromètre cube | micromètres cubes |
hectoliter | hectolitre | hectolitres |
dekaliter | décalitre | décalitres |
liter | litre | litres |
deciliter | décilitre | décilitres |
centiliter | centilitre | centilitres |
milliliter | millilitre | millilitres |
microliter | microlitre | microlitres |
cc | cc | cc |
drop | goutte | gouttes |
barrel | baril | barils |
barrel (oil) | baril (pétrole) | barils (pétrole) |
gallon | gallon | gallons |
gallon (UK) | gallon (impérial) | gallons (impérial) |
quart | quart | quarts |
quart (UK) | quart (impérial) | quarts (impérial) |
pint | pinte | pintes |
pint (UK) | pinte (impériale) | pintes (impériale) |
cup | tasse | tasses |
cup (UK) | tasse (impériale) | tasses (impériale) |
ounce | once liquide | onces liquides |
ounce (UK) | once liquide (impériale) | onces liquides (impériale) |
tablespoon | cuillère à soupe | cuillères à soupe |
tablespoon (UK) | cuillère à soupe (impériale) | cuillères à soupe (impériale) |
dessertspoon | cuillère à dessert | cuillères à dessert |
dessertspoon (UK) | cuillère à dessert (impériale) | cuillères à dessert (impériale) |
teaspoon | cuillère à café | cuillères à café |
teaspoon (UK) | cuillère à café (impériale) | cuillères à café (impériale) |
gill | gill | gills |
gill (UK) | gill (impérial) | gills (impérial) |
hogshead | hogshead | hogsheads |
mile³ | mille cube | milles cubes |
yard³ | yard cube | yards cubes |
foot³ | pied cube | pieds cubes |
inch³ | pouce cube | pouces cubes |
ccf | ccf | ccf |
hundred-foot³ | cent pieds cubes | cent pieds cubes |
acre-foot | acre-pied | acres-pieds |
acre-inch | acre-pouce | acres-pouces |
dekastere | décastère | décastères |
stere | stère | stères |
decistere | décistère | décistères |
cord | corde | cordes |
board foot | pied-planche | pieds-planche |
tun | tonneau | tonneaux |

[Volume - Dry] Volume - matières sèches
barrel | baril | barils |
liter | litre | litres |
pint | pinte | pintes |
quart | quart | quarts |
peck | peck | pecks |
bushel | boisseau | boisseaux |

[Time] Temps
millennium | millénaire | millénaires |
century | siècle | siècles |
decade | décennie | décennies |
leap year | année bissextile | années bissextiles |
year | année | années |
sidereal year | année sidérale | années sidérales |
tropical year | année tropique | années tropiques |
month | mois | mois |
fortnight | quinzaine | quinzaines |
week | semaine | semaines |
day | jour | jours |
hour | heure | heures |
minute | minute | minutes |
second | seconde | secondes |
millisecond | milliseconde | millisecondes |
microsecond | microseconde | microsecondes |
nanosecond | nanoseconde | nanosecondes |
picosecond | picoseconde | picosecondes |
femtosecond | femtoseconde | femtosecondes |
attosecond | attoseconde | attosecondes |

[Speed] Vitesse
kilometer/hour | kilomètre/heure | kilomètres/heure |
kilometer/minute | kilomètre/minute | kilomètres/minute |
kilometer/second | kilomètre/seconde | kilomètres/seconde |
meter/hour | mètre/heure | mètres/heure |
meter/minute | mètre/minute | mètres/minute |
meter/second | mètre/seconde | mètres/seconde |
centimeter/hour | centimètre/heure | centimètres/heure |
centimeter/minute | centimètre/minute | centimètres/minute |
centimeter/second | centimètre/seconde | centimètres/seconde |
mile/hour | mille/heure | milles/heure |
mile/minute | mille/minute | milles/minute |
mile/second | mille/seconde | milles/seconde |
yard/hour | yard/heure | yards/heure |
yard/minute | yard/minute | yards/minute |
yard/second | yard/seconde | yards/seconde |
foot/hour | pied/heure | pieds/heure |
foot/minute | pied/minute | pieds/minute |
foot/second | pied/seconde | pieds/seconde |
knot | nœud | nœuds |
mach (SI standard) | mach (standard SI) | mach (standard SI) |
mach (at sea level) | mach (au niveau de la mer) | mach (au niveau de la mer) |
light | vitesse de la lumière | vitesses de la lumière |

[Mass] Masse
quintal | quintal | quintaux |
kilogram | kilogramme | kilogrammes | kilo, kilos
hectogram | hectogramme | hectogrammes |
dekagram | décagramme | décagrammes |
gram | gramme | grammes |
decigram | décigramme | décigrammes |
centigram | centigramme | centigrammes |
milligram | milligramme | milligrammes |
microgram | microgramme | microgrammes |
dyne | dyne | dynes |
dalton | dalton | daltons |
kip | kip | kips |
pound | livre | livres |
ounce | once | onces |
dram | drachme | drachmes |
poundal | poundal | poundals |
slug | slug | slugs |
slinch | slinch | slinchs |
ton | tonne courte | tonnes courtes |
ton (long) | tonne longue | tonnes longues |
ton (metric) | tonne métrique | tonnes métriques |
hundredweight | quintal court | quintaux courts |
hundredweight (UK) | quintal long | quintaux longs |
quarter | quarter | quarters |
quarter (UK) | quarter (impérial) | quarters (impérial) |
stone | stone | stones |
stone (UK) | stone (impérial) | stones (impérial) |
tonne | tonne | tonnes |
troy pound | livre troy | livres troy |
troy ounce | once troy | onces troy |
carat | carat | carats |
grain | grain | grains |
pennyweight | pennyweight | pennyweights |
scruple | scrupule | scrupules |

[Density] Masse volumique
gram/millimeter³ | gramme/millimètre cube | grammes/millimètre cube |
milligram/millimeter³ | milligramme/millimètre cube | milligrammes/millimètre cube |
kilogram/centimeter³ | kilogramme/centimètre cube | kilogrammes/centimètre cube |
gram/centimeter³ | gramme/centimètre cube | grammes/centimètre cube |
milligram/centimeter³ | milligramme/centimètre cube | milligrammes/centimètre cube |
kilogram/meter³ | kilogramme/mètre cube | kilogrammes/mètre cube |
gram/meter³ | gramme/mètre cube | grammes/mètre cube |
milligram/meter³ | milligramme/mètre cube | milligrammes/mètre cube |
gram/liter | gramme/litre | grammes/litre |
milligram/liter | milligramme/litre | milligrammes/litre |
microgram/liter | microgramme/litre | microgrammes/litre |
psi/1000 feet | psi/1000 pieds | psi/1000 pieds |
pound/inch³ | livre/pouce cube | livres/pouce cube |
ounce/inch³ | once/pouce cube | onces/pouce cube |
pound/foot³ | livre/pied cube | livres/pied cube |
ounce/foot³ | once/pied cube | onces/pied cube |
ton/yard³ | tonne courte/yard cube | tonnes courtes/yard cube |
pound/gallon | livre/gallon | livres/gallon |
ounce/gallon | once/gallon | onces/gallon |

[Force] Force
kilonewton | kilonewton | kilonewtons |
newton | newton | newtons |
millinewton | millinewton | millinewtons |
dyne | dyne | dynes |
joule/meter | joule/mètre | joules/mètre |
joule/centimeter | joule/centimètre | joules/centimètre |
kilogram force | kilogramme-force | kilogrammes-force |
gram force | gramme-force | grammes-force |
ton (long) force | tonne-force longue | tonnes-force longues |
ton force | tonne-force courte | tonnes-force courtes |
kip force | kip-force | kips-force |
pound force | livre-force | livres-force |
ounce force | once-force | onces-force |
poundal | poundal | poundals |

[Energy] Énergie
gigajoule | gigajoule | gigajoules |
megajoule | mégajoule | mégajoules |
kilojoule | kilojoule | kilojoules |
joule | joule | joules |
millijoule | millijoule | millijoules |
microjoule | microjoule | microjoules |
nanojoule | nanojoule | nanojoules |
attojoule | attojoule | attojoules |
erg | erg | ergs |
gigawatt-hour | gigawattheure | gigawattheures |
megawatt-hour | mégawattheure | mégawattheures |
kilowatt-hour | kilowattheure | kilowattheures | kilowatt-heure, kilowatts-heures
watt-hour | wattheure | wattheures | watt-heure, watts-heures
watt-second | watt-seconde | watts-secondes |
horsepower-hour | horsepower-heure | horsepower-heures |
kilocalorie (international table) | kilocalorie (table internationale) | kilocalories (table internationale) |
kilocalorie (thermochemical) | kilocalorie (thermochimique) | kilocalories (thermochimique) |
calorie (international table) | calorie (table internationale) | calories (table internationale) |
calorie (thermochemical) | calorie (thermochimique) | calories (thermochimique) |
calorie (nutritional) | calorie (alimentaire) | calories (alimentaire) |
BTU (international table) | BTU (table internationale) | BTU (table internationale) |
BTU (thermochemical) | BTU (thermochimique) | BTU (thermochimique) |
MBTU | MBTU | MBTU |
ton-hour (refrigeration) | tonne de réfrigération-heure | tonnes de réfrigération-heure |
gigaton | gigatonne de TNT | gigatonnes de TNT |
megaton | mégatonne de TNT | mégatonnes de TNT |
kiloton | kilotonne de TNT | kilotonnes de TNT |
ton (explosives) | tonne de TNT | tonnes de TNT |
newton-meter | newton-mètre | newtons-mètres |
dyne-centimeter | dyne-centimètre | dynes-centimètres |
gram force-centimeter | gramme-force-centimètre | grammes-force-centimètres |
kilogram force-centimeter | kilogramme-force-centimètre | kilogrammes-force-centimètres |
gram force-meter | gramme-force-mètre | grammes-force-mètres |
kilogram force-meter | kilogramme-force-mètre | kilogrammes-force-mètres |
meter-kilopond | mètre-kilopond | mètres-kiloponds |
pound force-foot | livre-force-pied | livres-force-pieds |
pound force-inch | livre-force-pouce | livres-force-pouces |
ounce force-inch | once-force-pouce | onces-force-pouces |
foot-pound | pied-livre | pieds-livres |
inch-pound | pouce-livre | pouces-livres |
inch-ounce | pouce-once | pouces-onces |
poundal-foot | poundal-pied | poundals-pieds |
therm | therm | therms |
megaelectron volt | mégaélectronvolt | mégaélectronvolts |
kiloelectron volt | kiloélectronvolt | kiloélectronvolts |
electron volt | électronvolt | électronvolts |

[Power] Puissance
megawatt | mégawatt | mégawatts |
kilowatt | kilowatt | kilowatts |
watt | watt | watts |
milliwatt | milliwatt | milliwatts |
horsepower | horsepower | horsepowers |
horsepower (boiler) | horsepower (chaudière) | horsepowers (chaudière) |
pferdestärke (ps) | cheval-vapeur (ch) | chevaux-vapeur (ch) | cheval-vapeur, chevaux-vapeur, cheval, chevaux
BTU/hour (international table) | BTU/heure (table internationale) | BTU/heure (table internationale) |
BTU/minute (international table) | BTU/minute (table internationale) | BTU/minute (table internationale) |
BTU/second (international table) | BTU/seconde (table internationale) | BTU/seconde (table internationale) |
BTU/hour (thermochemical) | BTU/heure (thermochimique) | BTU/heure (thermochimique) |
BTU/minute (thermochemical) | BTU/minute (thermochimique) | BTU/minute (thermochimique) |
BTU/second (thermochemical) | BTU/seconde (thermochimique) | BTU/seconde (thermochimique) |
MBTU/hour | MBTU/heure | MBTU/heure |
MBH | MBH | MBH |
ton (refrigeration) | tonne de réfrigération | tonnes de réfrigération |
kilocalorie/hour (international table) | kilocalorie/heure (table internationale) | kilocalories/heure (table internationale) |
kilocalorie/minute (international table) | kilocalorie/minute (table internationale) | kilocalories/minute (table internationale) |
kilocalorie/second (international table) | kilocalorie/seconde (table internationale) | kilocalories/seconde (table internationale) |
calorie/hour (international table) | calorie/heure (table internationale) | calories/heure (table internationale) |
calorie/minute (international table) | calorie/minute (table internationale) | calories/minute (table internationale) |
calorie/second (international table) | calorie/seconde (table internationale) | calories/seconde (table internationale) |
kilocalorie/hour (thermochemical) | kilocalorie/heure (thermochimique) | kilocalories/heure (thermochimique) |
kilocalorie/minute (thermochemical) | kilocalorie/minute (thermochimique) | kilocalories/minute (thermochimique) |
kilocalorie/second (thermochemical) | kilocalorie/seconde (thermochimique) | kilocalories/seconde (thermochimique) |
calorie/hour (thermochemical) | calorie/heure (thermochimique) | calories/heure (thermochimique) |
calorie/minute (thermochemical) | calorie/minute (thermochimique) | calories/minute (thermochimique) |
calorie/second (thermochemical) | calorie/seconde (thermochimique) | calories/seconde (thermochimique) |
pound-foot/hour | livre-pied/heure | livres-pieds/heure |
pound-foot/minute | livre-pied/minute | livres-pieds/minute |
pound-foot/second | livre-pied/seconde | livres-pieds/seconde |

[Pressure] Pression
megapascal | mégapascal | mégapascals |
kilopascal | kilopascal | kilopascals |
hectopascal | hectopascal | hectopascals |
pascal | pascal | pascals |
kilonewton/meter² | kilonewton/mètre carré | kilonewtons/mètre carré |
newton/meter² | newton/mètre carré | newtons/mètre carré |
newton/centimeter² | newton/centimètre carré | newtons/centimètre carré |
newton/millimeter² | newton/millimètre carré | newtons/millimètre carré |
bar | bar | bars |
millibar | millibar | millibars |
microbar | microbar | microbars |
atmosphere | atmosphère | atmosphères |
psi | psi | psi |
dyne/centimeter² | dyne/centimètre carré | dynes/centimètre carré |
kilogram/meter² | kilogramme/mètre carré | kilogrammes/mètre carré |
kilogram/centimeter² | kilogramme/centimètre carré | kilogrammes/centimètre carré |
kilogram/millimeter² | kilogramme/millimètre carré | kilogrammes/millimètre carré |
ton/foot² | tonne courte/pied carré | tonnes courtes/pied carré |
ton/inch² | tonne courte/pouce carré | tonnes courtes/pouce carré |
pound/foot² | livre/pied carré | livres/pied carré |
pound/inch² | livre/pouce carré | livres/pouce carré |
kip/inch² | kip/pouce carré | kips/pouce carré |
torr | torr | torrs |
centimeter mercury (0°C) | centimètre de mercure (0°C) | centimètres de mercure (0°C) |
millimeter mercury (0°C) | millimètre de mercure (0°C) | millimètres de mercure (0°C) |
micron mercury (0°C) | micron de mercure (0°C) | microns de mercure (0°C) |
centimeter water (4°C) | centimètre d'eau (4°C) | centimètres d'eau (4°C) |
millimeter water (4°C) | millimètre d'eau (4°C) | millimètres d'eau (4°C) |
inch mercury (32°F) | pouce de mercure (32°F) | pouces de mercure (32°F) |
inch water (60°F) | pouce d'eau (60°F) | pouces d'eau (60°F) |
foot water (60°F) | pied d'eau (60°F) | pieds d'eau (60°F) |

[Flow] Débit
gallon/day | gallon/jour | gallons/jour |
gallon/hour | gallon/heure | gallons/heure |
gallon/minute | gallon/minute | gallons/minute |
gallon/second | gallon/seconde | gallons/seconde |
gallon (UK)/day | gallon (impérial)/jour | gallons (impérial)/jour |
gallon (UK)/hour | gallon (impérial)/heure | gallons (impérial)/heure |
gallon (UK)/minute | gallon (impérial)/minute | gallons (impérial)/minute |
gallon (UK)/second | gallon (impérial)/seconde | gallons (impérial)/seconde |
barrel (oil)/day | baril (pétrole)/jour | barils (pétrole)/jour |
barrel (oil)/hour | baril (pétrole)/heure | barils (pétrole)/heure |
barrel (oil)/minute | baril (pétrole)/minute | barils (pétrole)/minute |
barrel (oil)/second | baril (pétrole)/seconde | barils (pétrole)/seconde |
acre-foot/year | acre-pied/année | acres-pieds/année |
acre-foot/day | acre-pied/jour | acres-pieds/jour |
acre-foot/hour | acre-pied/heure | acres-pieds/heure |
hundred-foot³/day | cent pieds cubes/jour | cent pieds cubes/jour |
hundred-foot³/hour | cent pieds cubes/heure | cent pieds cubes/heure |
hundred-foot³/minute | cent pieds cubes/minute | cent pieds cubes/minute |
ounce/hour | once/heure | onces/heure |
ounce/minute | once/minute | onces/minute |
ounce/second | once/seconde | onces/seconde |
ounce (UK)/hour | once (impériale)/heure | onces (impériale)/heure |
ounce (UK)/minute | once (impériale)/minute | onces (impériale)/minute |
ounce (UK)/second | once (impériale)/seconde | onces (impériale)/seconde |
liter/day | litre/jour | litres/jour |
liter/hour | litre/heure | litres/heure |
liter/minute | litre/minute | litres/minute |
liter/second | litre/seconde | litres/seconde |
milliliter/day | millilitre/jour | millilitres/jour |
milliliter/hour | millilitre/heure | millilitres/heure |
milliliter/minute | millilitre/minute | millilitres/minute |
milliliter/second | millilitre/seconde | millilitres/seconde |
meter³/day | mètre cube/jour | mètres cubes/jour |
meter³/hour | mètre cube/heure | mètres cubes/heure |
meter³/minute | mètre cube/minute | mètres cubes/minute |
meter³/second | mètre cube/seconde | mètres cubes/seconde |
centimeter³/day | centimètre cube/jour | centimètres cubes/jour |
centimeter³/hour | centimètre cube/heure | centimètres cubes/heure |
centimeter³/minute | centimètre cube/minute | centimètres cubes/minute |
centimeter³/second | centimètre cube/seconde | centimètres cubes/seconde |
yard³/hour | yard cube/heure | yards cubes/heure |
yard³/minute | yard cube/minute | yards cubes/minute |
yard³/second | yard cube/seconde | yards cubes/seconde |
foot³/hour | pied cube/heure | pieds cubes/heure |
foot³/minute | pied cube/minute | pieds cubes/minute |
foot³/second | pied cube/seconde | pieds cubes/seconde |
inch³/hour | pouce cube/heure | pouces cubes/heure |
inch³/minute | pouce cube/minute | pouces cubes/minute |
inch³/second | pouce cube/seconde | pouces cubes/seconde |

[Temperature] Température
Celsius | Celsius | Celsius |
Fahrenheit | Fahrenheit | Fahrenheit |
Kelvin | Kelvin | Kelvin |
Rankine | Rankine | Rankine |
Réaumur | Réaumur | Réaumur |

[Temperature Interval] Écart de température
Celsius | Celsius | Celsius |
Fahrenheit | Fahrenheit | Fahrenheit |
Kelvin | Kelvin | Kelvin |
Rankine | Rankine | Rankine |
Réaumur | Réaumur | Réaumur |

[Thermal Expansion] Dilatation thermique
length/length/Celsius | longueur/longueur/Celsius | longueurs/longueur/Celsius |
length/length/Fahrenheit | longueur/longueur/Fahrenheit | longueurs/longueur/Fahrenheit |
length/length/Kelvin | longueur/longueur/Kelvin | longueurs/longueur/Kelvin |
length/length/Rankine | longueur/longueur/Rankine | longueurs/longueur/Rankine |
length/length/Réaumur | longueur/longueur/Réaumur | longueurs/longueur/Réaumur |

[Acceleration] Accélération
meter/second² | mètre/seconde carrée | mètres/seconde carrée |
centimeter/second² | centimètre/seconde carrée | centimètres/seconde carrée |
gravitational | pesanteur normale | pesanteur normale |
freefall | chute libre | chute libre |
galileo | gal | gals |
mile/second² | mille/seconde carrée | milles/seconde carrée |
yard/second² | yard/seconde carrée | yards/seconde carrée |
foot/second² | pied/seconde carrée | pieds/seconde carrée |
inch/second² | pouce/seconde carrée | pouces/seconde carrée |

[Angle] Angle
degree | degré | degrés |
sign | signe | signes |
radian | radian | radians |
grad | grade | grades |
minute | minute | minutes |
second | seconde | secondes |
mil | mil | mils |
revolution | tour | tours |
circle | cercle | cercles |
turn | tour complet | tours complets |
quadrant | quadrant | quadrants |
right angle | angle droit | angles droits |
sextant | sextant | sextants |
octant | octant | octants |
point | point | points |
percent grade | pente en pour cent | pente en pour cent |
sine | sinus | sinus |
cosine | cosinus | cosinus |
tangent | tangente | tangentes |

[Angular Velocity] Vitesse angulaire
degree/day | degré/jour | degrés/jour |
degree/hour | degré/heure | degrés/heure |
degree/minute | degré/minute | degrés/minute |
degree/second | degré/seconde | degrés/seconde |
radian/day | radian/jour | radians/jour |
radian/hour | radian/heure | radians/heure |
radian/minute | radian/minute | radians/minute |
radian/second | radian/seconde | radians/seconde |
revolution/day | tour/jour | tours/jour |
revolution/hour | tour/heure | tours/heure |
revolution/minute | tour/minute | tours/minute |
revolution/second | tour/seconde | tours/seconde |

[Luminance] Luminance
stilb | stilb | stilbs |
candela/meter² | candela/mètre carré | candelas/mètre carré |
candela/centimeter² | candela/centimètre carré | candelas/centimètre carré |
candela/foot² | candela/pied carré | candelas/pied carré |
lumen/meter²/steradian | lumen/mètre carré/stéradian | lumens/mètre carré/stéradian |
lumen/centimeter²/steradian | lumen/centimètre carré/stéradian | lumens/centimètre carré/stéradian |
lumen/foot²/steradian | lumen/pied carré/stéradian | lumens/pied carré/stéradian |
watt/centimeter²/steradian (at 555 nm) | watt/centimètre carré/stéradian (à 555 nm) | watts/centimètre carré/stéradian (à 555 nm) |
nit | nit | nits |
millinit | millinit | millinits |
foot-lambert | pied-lambert | pieds-lamberts |
lambert | lambert | lamberts |
millilambert | millilambert | millilamberts |
apostilb | apostilb | apostilbs |
blondel | blondel | blondels |
bril | bril | brils |
skot | skot | skots |

[Illumination] Éclairement
foot-candle | pied-bougie | pieds-bougies |
meter-candle | mètre-bougie | mètres-bougies |
centimeter-candle | centimètre-bougie | centimètres-bougies |
flame | flame | flames |
lux | lux | lux |
nox | nox | nox |
phot | phot | phots |
lumen/meter² | lumen/mètre carré | lumens/mètre carré |
lumen/centimeter² | lumen/centimètre carré | lumens/centimètre carré |
lumen/foot² | lumen/pied carré | lumens/pied carré |
watt/centimeter² (at 555 nm) | watt/centimètre carré (à 555 nm) | watts/centimètre carré (à 555 nm) |

[Numbers] Nombres
binary | binaire | binaires |
octal | octal | octal |
decimal | décimal | décimal |
hexadecimal | hexadécimal | hexadécimal |
Roman numeral | chiffres romains | chiffres romains |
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

[Fractions] Fractions
fraction | fraction | fractions |
mixed number | nombre fractionnaire | nombres fractionnaires |
decimal number | nombre décimal | nombres décimaux |

[Data Storage] Stockage de données
bit | bit | bits |
nibble | quartet | quartets |
octet | octet de 8 bits | octets de 8 bits |
byte | octet | octets |
character | caractère | caractères |
word | mot | mots |
double-word | double mot | doubles mots |
quadruple-word | quadruple mot | quadruples mots |
block | bloc | blocs |
kilobit | kilobit | kilobits |
kilobyte | kilooctet | kilooctets |
kilobyte (10^3 bytes) | kilooctet (10^3 octets) | kilooctets (10^3 octets) |
megabit | mégabit | mégabits |
megabyte | mégaoctet | mégaoctets |
megabyte (10^6 bytes) | mégaoctet (10^6 octets) | mégaoctets (10^6 octets) |
gigabit | gigabit | gigabits |
gigabyte | gigaoctet | gigaoctets |
gigabyte (10^9 bytes) | gigaoctet (10^9 octets) | gigaoctets (10^9 octets) |
terabit | térabit | térabits |
terabyte | téraoctet | téraoctets |
terabyte (10^12 bytes) | téraoctet (10^12 octets) | téraoctets (10^12 octets) |
petabit | pétabit | pétabits |
petabyte | pétaoctet | pétaoctets |
petabyte (10^15 bytes) | pétaoctet (10^15 octets) | pétaoctets (10^15 octets) |
exabit | exabit | exabits |
exabyte | exaoctet | exaoctets |
exabyte (10^18 bytes) | exaoctet (10^18 octets) | exaoctets (10^18 octets) |
floppy disk (3.5", DD) | disquette (3,5", DD) | disquette (3,5", DD) |
floppy disk (3.5", HD) | disquette (3,5", HD) | disquette (3,5", HD) |
floppy disk (3.5", ED) | disquette (3,5", ED) | disquette (3,5", ED) |
floppy disk (5.25", DD) | disquette (5,25", DD) | disquette (5,25", DD) |
floppy disk (5.25", HD) | disquette (5,25", HD) | disquette (5,25", HD) |
Zip 100 | Zip 100 | Zip 100 |
Zip 250 | Zip 250 | Zip 250 |
Jaz 1GB | Jaz 1GB | Jaz 1GB |
Jaz 2GB | Jaz 2GB | Jaz 2GB |
CD (74 minute) | CD (74 minutes) | CD (74 minutes) |
CD (80 minute) | CD (80 minutes) | CD (80 minutes) |
DVD (1 layer, 1 side) | DVD (1 couche, 1 face) | DVD (1 couche, 1 face) |
DVD (2 layer, 1 side) | DVD (2 couches, 1 face) | DVD (2 couches, 1 face) |
DVD (1 layer, 2 side) | DVD (1 couche, 2 faces) | DVD (1 couche, 2 faces) |
DVD (2 layer, 2 side) | DVD (2 couches, 2 faces) | DVD (2 couches, 2 faces) |
Blu-ray (1 layer) | Blu-ray (1 couche) | Blu-ray (1 couche) |
Blu-ray (2 layer) | Blu-ray (2 couches) | Blu-ray (2 couches) |

[Data Transfer] Transfert de données
bit/second | bit/seconde | bits/seconde |
byte/second | octet/seconde | octets/seconde |
kilobit/second | kilobit/seconde | kilobits/seconde |
kilobyte/second | kilooctet/seconde | kilooctets/seconde |
megabit/second | mégabit/seconde | mégabits/seconde |
megabyte/second | mégaoctet/seconde | mégaoctets/seconde |
gigabit/second | gigabit/seconde | gigabits/seconde |
gigabyte/second | gigaoctet/seconde | gigaoctets/seconde |
megabit/minute | mégabit/minute | mégabits/minute |
megabyte/minute | mégaoctet/minute | mégaoctets/minute |
gigabit/minute | gigabit/minute | gigabits/minute |
gigabyte/minute | gigaoctet/minute | gigaoctets/minute |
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
ISDN (dual channel) | ISDN (deux canaux) | ISDN (deux canaux) |
IDSL | IDSL | IDSL |
baud | baud | bauds |
character/second | caractère/seconde | caractères/seconde |
modem (110) | modem (110) | modem (110) |
modem (300) | modem (300) | modem (300) |
modem (1200) | modem (1200) | modem (1200) |
modem (2400) | modem (2400) | modem (2400) |
modem (9600) | modem (9600) | modem (9600) |
modem (14.4k) | modem (14.4k) | modem (14.4k) |
modem (28.8k) | modem (28.8k) | modem (28.8k) |
modem (33.6k) | modem (33.6k) | modem (33.6k) |
modem (56k) | modem (56k) | modem (56k) |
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
IDE (PIO mode 0) | IDE (mode PIO 0) | IDE (mode PIO 0) |
IDE (PIO mode 1) | IDE (mode PIO 1) | IDE (mode PIO 1) |
IDE (PIO mode 2) | IDE (mode PIO 2) | IDE (mode PIO 2) |
IDE (PIO mode 3) | IDE (mode PIO 3) | IDE (mode PIO 3) |
IDE (PIO mode 4) | IDE (mode PIO 4) | IDE (mode PIO 4) |
IDE (DMA mode 0) | IDE (mode DMA 0) | IDE (mode DMA 0) |
IDE (DMA mode 1) | IDE (mode DMA 1) | IDE (mode DMA 1) |
IDE (DMA mode 2) | IDE (mode DMA 2) | IDE (mode DMA 2) |
IDE (UDMA mode 0) | IDE (mode UDMA 0) | IDE (mode UDMA 0) |
IDE (UDMA mode 1) | IDE (mode UDMA 1) | IDE (mode UDMA 1) |
IDE (UDMA mode 2) | IDE (mode UDMA 2) | IDE (mode UDMA 2) |
IDE (UDMA mode 3) | IDE (mode UDMA 3) | IDE (mode UDMA 3) |
IDE (UDMA mode 4) | IDE (mode UDMA 4) | IDE (mode UDMA 4) |
IDE (UDMA mode 5) | IDE (mode UDMA 5) | IDE (mode UDMA 5) |
IDE (UDMA mode 6) | IDE (mode UDMA 6) | IDE (mode UDMA 6) |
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

[Dynamic Viscosity] Viscosité dynamique
newton-second/meter² | newton-seconde/mètre carré | newtons-secondes/mètre carré |
millinewton-second/meter² | millinewton-seconde/mètre carré | millinewtons-secondes/mètre carré |
dyne-second/centimeter² | dyne-seconde/centimètre carré | dynes-secondes/centimètre carré |
poise | poise | poises |
centipoise | centipoise | centipoises |
pascal-second | pascal-seconde | pascals-secondes |
pound force-second/foot² | livre-force-seconde/pied carré | livres-force-secondes/pied carré |
poundal-second/foot² | poundal-seconde/pied carré | poundals-secondes/pied carré |
gram/centimeter-second | gramme/centimètre-seconde | grammes/centimètre-seconde |
slug/foot-second | slug/pied-seconde | slugs/pied-seconde |
pound/foot-second | livre/pied-seconde | livres/pied-seconde |

[Kinematic Viscosity] Viscosité cinématique
stoke | stokes | stokes |
centistoke | centistokes | centistokes |
meter²/second | mètre carré/seconde | mètres carrés/seconde |
centimeter²/second | centimètre carré/seconde | centimètres carrés/seconde |
millimeter²/second | millimètre carré/seconde | millimètres carrés/seconde |
foot²/second | pied carré/seconde | pieds carrés/seconde |

[Conductance] Conductance électrique
abmho | abmho | abmhos |
mho | mho | mhos |
gemmho | gemmho | gemmhos |
micromho | micromho | micromhos |
megasiemens | mégasiemens | mégasiemens |
kilosiemens | kilosiemens | kilosiemens |
siemens | siemens | siemens |
millisiemens | millisiemens | millisiemens |
microsiemens | microsiemens | microsiemens |
statmho | statmho | statmhos |

[Capacitance] Capacité électrique
abfarad | abfarad | abfarads |
farad | farad | farads |
statfarad | statfarad | statfarads |

[Charge] Charge électrique
abcoulomb | abcoulomb | abcoulombs |
coulomb | coulomb | coulombs |
statcoulomb | statcoulomb | statcoulombs |
franklin | franklin | franklins |
ampere-hour | ampère-heure | ampères-heures |
ampere-minute | ampère-minute | ampères-minutes |
ampere-second | ampère-seconde | ampères-secondes |
faraday | faraday | faradays |

[Thermal Conductivity] Conductivité thermique
BTU-inch/hour-foot²-°F | BTU-pouce/heure-pied carré-°F | BTU-pouce/heure-pied carré-°F |
BTU/hour-foot-°F | BTU/heure-pied-°F | BTU/heure-pied-°F |
calorie/second-centimeter-°C | calorie/seconde-centimètre-°C | calorie/seconde-centimètre-°Cs |
kilowatt/meter-K | kilowatt/mètre-kelvin | kilowatt/mètre-kelvins |
watt/meter-K | watt/mètre-kelvin | watt/mètre-kelvins |
watt/centimeter-°C | watt/centimètre-°C | watt/centimètre-°Cs |

[Radiation - Activity] Rayonnement - Activité
terabecquerel | térabecquerel | térabecquerels |
gigabecquerel | gigabecquerel | gigabecquerels |
megabecquerel | mégabecquerel | mégabecquerels |
kilobecquerel | kilobecquerel | kilobecquerels |
becquerel | becquerel | becquerels |
millibecquerel | millibecquerel | millibecquerels |
kilocurie | kilocurie | kilocuries |
curie | curie | curies |
millicurie | millicurie | millicuries |
microcurie | microcurie | microcuries |
nanocurie | nanocurie | nanocuries |
picocurie | picocurie | picocuries |
rutherford | rutherford | rutherfords |
disintegrations/second | désintégrations/seconde | désintégrations/seconde |
disintegrations/minute | désintégrations/minute | désintégrations/minute |

[Radiation - Exposure] Rayonnement - Exposition
sievert | sievert | sieverts |
millicurie of intensity hour | millicurie-heure d'intensité | millicuries-heures d'intensité |
roentgen | röntgen | röntgens |
tissue roentgen | röntgen tissulaire | röntgens tissulaires |
parker | parker | parkers |
rep | rep | reps |
rem | rem | rems |
millirem | millirem | millirems |
coulomb/kilogram | coulomb/kilogramme | coulombs/kilogramme |
millicoulomb/kilogram | millicoulomb/kilogramme | millicoulombs/kilogramme |
microcoulomb/kilogram | microcoulomb/kilogramme | microcoulombs/kilogramme |

[Radiation - Absorbed Dose] Rayonnement - Dose absorbée
rad | rad | rads |
millirad | millirad | millirads |
kilogray | kilogray | kilograys |
gray | gray | grays |
milligray | milligray | milligrays |
microgray | microgray | micrograys |

[Fuel Efficiency] Consommation de carburant
miles/gallon | milles/gallon | milles/gallon |
miles/gallon (UK) | milles/gallon (impérial) | milles/gallon (impérial) |
liters/kilometer | litres/kilomètre | litres/kilomètre |
liters/10 kilometers | litres/10 kilomètres | litres/10 kilomètres |
liters/100 kilometers | litres/100 kilomètres | litres/100 kilomètres |
miles/liter | milles/litre | milles/litre |
kilometers/liter | kilomètres/litre | kilomètres/litre |

[Specific Heat] Capacité thermique massique
BTU/pound °F | BTU/livre °F | BTU/livre °F |
calorie/gram °C | calorie/gramme °C | calories/gramme °C |
kilojoule/kilogram °K | kilojoule/kilogramme °K | kilojoules/kilogramme °K |

[Latent Heat] Chaleur latente
BTU/pound | BTU/livre | BTU/livre |
calorie/gram | calorie/gramme | calories/gramme |
kilojoule/kilogram | kilojoule/kilogramme | kilojoules/kilogramme |

[HVAC Efficiency] Efficacité de climatisation
energy efficiency ratio | coefficient d'efficacité frigorifique (EER) | coefficients d'efficacité frigorifique (EER) |
coefficient of performance | coefficient de performance (COP) | coefficients de performance (COP) |
kilowatt/ton | kilowatt/tonne de réfrigération | kilowatt/tonne de réfrigérations |

[Hydrometer] Aréomètre
specific gravity (60°F/60°F) | densité relative (60°F/60°F) | densités relatives (60°F/60°F) |
°API | °API | °API |

[Magnetomotive Force] Force magnétomotrice
ampere turn | ampère-tour | ampères-tours |
kiloampere turn | kiloampère-tour | kiloampères-tours |
milliampere turn | milliampère-tour | milliampères-tours |
abampere turn | abampère-tour | abampères-tours |
gilbert | gilbert | gilberts |

[Magnetic Field Strength] Champ magnétique
ampere/meter | ampère/mètre | ampères/mètre |
ampere turn/meter | ampère-tour/mètre | ampères-tours/mètre |
kiloampere/meter | kiloampère/mètre | kiloampères/mètre |
oersted | œrsted | œrsteds |

[Magnetic Flux] Flux magnétique
weber | weber | webers |
milliweber | milliweber | milliwebers |
microweber | microweber | microwebers |
volt second | volt-seconde | volts-secondes |
unit pole | pôle unité | pôles unités |
line | ligne | lignes |
kiloline | kiloligne | kilolignes |
megaline | mégaligne | mégalignes |
maxwell | maxwell | maxwells |
tesla meter² | tesla-mètre carré | teslas-mètres carrés |
tesla centimeter² | tesla-centimètre carré | teslas-centimètres carrés |
gauss centimeter² | gauss-centimètre carré | gauss-centimètres carrés |
magnetic flux quantum | quantum de flux magnétique | quanta de flux magnétique |

[Magnetic Flux Density] Induction magnétique
tesla | tesla | teslas |
weber/meter² | weber/mètre carré | webers/mètre carré |
weber/centimeter² | weber/centimètre carré | webers/centimètre carré |
weber/inch² | weber/pouce carré | webers/pouce carré |
maxwell/meter² | maxwell/mètre carré | maxwells/mètre carré |
maxwell/centimeter² | maxwell/centimètre carré | maxwells/centimètre carré |
maxwell/inch² | maxwell/pouce carré | maxwells/pouce carré |
gauss | gauss | gauss |
line/centimeter² | ligne/centimètre carré | lignes/centimètre carré |
line/inch² | ligne/pouce carré | lignes/pouce carré |
gamma | gamma | gammas |

[Frequency] Fréquence
hertz | hertz | hertz |
millihertz | millihertz | millihertz |
kilohertz | kilohertz | kilohertz |
megahertz | mégahertz | mégahertz |
gigahertz | gigahertz | gigahertz |
terahertz | térahertz | térahertz |
cycle/second | cycle/seconde | cycles/seconde | période/seconde, périodes/seconde
kilocycle/second | kilocycle/seconde | kilocycles/seconde |
megacycle/second | mégacycle/seconde | mégacycles/seconde |
cycle/minute | cycle/minute | cycles/minute |
cycle/hour | cycle/heure | cycles/heure |
revolution/second | tour/seconde | tours/seconde |
revolution/minute | tour/minute | tours/minute |
beat/minute | battement/minute | battements/minute |

[Electric Current] Courant électrique
ampere | ampère | ampères |
kiloampere | kiloampère | kiloampères |
milliampere | milliampère | milliampères |
microampere | microampère | microampères |
nanoampere | nanoampère | nanoampères |
coulomb/second | coulomb/seconde | coulombs/seconde |
abampere | abampère | abampères |
statampere | statampère | statampères |

[Electric Potential] Tension électrique
volt | volt | volts |
megavolt | mégavolt | mégavolts |
kilovolt | kilovolt | kilovolts |
millivolt | millivolt | millivolts |
microvolt | microvolt | microvolts |
watt/ampere | watt/ampère | watts/ampère |
abvolt | abvolt | abvolts |
statvolt | statvolt | statvolts |

[Electrical Resistance] Résistance électrique
ohm | ohm | ohms |
gigaohm | gigaohm | gigaohms |
megaohm | mégaohm | mégaohms |
kiloohm | kiloohm | kiloohms |
milliohm | milliohm | milliohms |
microohm | microohm | microohms |
volt/ampere | volt/ampère | volts/ampère |
abohm | abohm | abohms |
statohm | statohm | statohms |

[Inductance] Inductance
henry | henry | henrys |
millihenry | millihenry | millihenrys |
microhenry | microhenry | microhenrys |
nanohenry | nanohenry | nanohenrys |
weber/ampere | weber/ampère | webers/ampère |
abhenry | abhenry | abhenrys |
stathenry | stathenry | stathenrys |

[Typography] Typographie
point | point | points |
pica | pica | picas |
twip | twip | twips |
pixel | pixel | pixels |
Didot point | point Didot | points Didot |
cicero | cicéro | cicéros |
TeX point | point TeX | points TeX |
inch | pouce | pouces |
millimeter | millimètre | millimètres |
centimeter | centimètre | centimètres |
Q | Q | Q |

[Currency] Devises
EUR — euro | EUR — euro | EUR — euro |
USD — US dollar | USD — dollar américain | USD — dollar américain |
JPY — Japanese yen | JPY — yen japonais | JPY — yen japonais |
BGN — Bulgarian lev | BGN — lev bulgare | BGN — lev bulgare |
CZK — Czech koruna | CZK — couronne tchèque | CZK — couronne tchèque |
DKK — Danish krone | DKK — couronne danoise | DKK — couronne danoise |
GBP — pound sterling | GBP — livre sterling | GBP — livre sterling | livre, livres, livre sterling, livres sterling, livre britannique, livres britanniques
HUF — Hungarian forint | HUF — forint hongrois | HUF — forint hongrois |
PLN — Polish zloty | PLN — zloty polonais | PLN — zloty polonais |
RON — Romanian leu | RON — leu roumain | RON — leu roumain |
SEK — Swedish krona | SEK — couronne suédoise | SEK — couronne suédoise |
CHF — Swiss franc | CHF — franc suisse | CHF — franc suisse |
ISK — Icelandic krona | ISK — couronne islandaise | ISK — couronne islandaise |
NOK — Norwegian krone | NOK — couronne norvégienne | NOK — couronne norvégienne |
TRY — Turkish lira | TRY — livre turque | TRY — livre turque |
AUD — Australian dollar | AUD — dollar australien | AUD — dollar australien |
BRL — Brazilian real | BRL — réal brésilien | BRL — réal brésilien |
CAD — Canadian dollar | CAD — dollar canadien | CAD — dollar canadien |
CNY — Chinese yuan renminbi | CNY — yuan renminbi chinois | CNY — yuan renminbi chinois |
HKD — Hong Kong dollar | HKD — dollar de Hong Kong | HKD — dollar de Hong Kong |
IDR — Indonesian rupiah | IDR — roupie indonésienne | IDR — roupie indonésienne |
ILS — Israeli shekel | ILS — shekel israélien | ILS — shekel israélien |
INR — Indian rupee | INR — roupie indienne | INR — roupie indienne |
KRW — South Korean won | KRW — won sud-coréen | KRW — won sud-coréen |
MXN — Mexican peso | MXN — peso mexicain | MXN — peso mexicain |
MYR — Malaysian ringgit | MYR — ringgit malaisien | MYR — ringgit malaisien |
NZD — New Zealand dollar | NZD — dollar néo-zélandais | NZD — dollar néo-zélandais |
PHP — Philippine peso | PHP — peso philippin | PHP — peso philippin |
SGD — Singapore dollar | SGD — dollar de Singapour | SGD — dollar de Singapour |
THB — Thai baht | THB — baht thaïlandais | THB — baht thaïlandais |
ZAR — South African rand | ZAR — rand sud-africain | ZAR — rand sud-africain |
)table";
}
