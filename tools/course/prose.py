"""Continuous Slovak prose for practice at speed, written for this course.

Each text is (title, paragraphs, instructions); a paragraph is one line of the
file, which the program wraps into practice lines.
"""
from lessons import SETTINGS_KEY, SPEED_FIELD


def _pok(speed, *paragraphs):
    """The instructions of a text: what it practises, in its own words, then
    the goal."""
    return "\n".join(list(paragraphs) + [
        f"Cieľ: {speed} úderov za minútu pri najviac 2 % chýb; rýchlosť nastavte po "
        f"stlačení {SETTINGS_KEY} v poli „{SPEED_FIELD}“."])


TEXTS = [
    ("Ranné mesto", [
        "Mesto sa prebúdza pomaly. Najskôr sa rozsvietia okná pekární, kde sa od štvrtej hodiny ráno pečie chlieb a rožky. Po prázdnych uliciach prejde prvá električka a jej zvonček sa ozve až na námestí. Zametači zbierajú lístie a vietor im ho občas rozfúka späť na chodník. Kaviarne vykladajú stoličky a čašníčka utiera stoly, ktoré sú ešte vlhké od nočnej rosy.",
        "Okolo siedmej je na zastávkach plno. Deti s ťažkými taškami na chrbte sa ponáhľajú do školy, rodičia sa pozerajú na hodinky a vodiči autobusov trpezlivo čakajú, kým nastúpi aj posledný cestujúci. Niekto si kupuje noviny, iný si v stánku berie kávu do papierového pohára a pije ju za chôdze.",
        "O hodinu neskôr sa ulice trochu upokoja. Obchody otvárajú dvere, predavačky ukladajú ovocie do debničiek a na trhovisku sa objavia prvé jahody z južného Slovenska. Starší páni si sadnú na lavičku v parku a komentujú správy z novín. Holuby krúžia nad fontánou a čakajú na omrvinky. Mesto sa rozbehlo do nového dňa.",
    ], _pok(100, "Prvý súvislý text: ráno v meste, v dlhých vetách s čiarkami. Odseky program zalomí do "
            "riadkov. Chybu opraviť nemožno, preto píšte ďalej bez zastavenia.",
            "Dlhé aj krátke slová, s diakritikou aj bez nej, píšte v tom istom rytme a nepozerajte na "
            "klávesnicu.")),
    ("Jeseň v horách", [
        "Jeseň je v horách najkrajšia. Bukové lesy sa sfarbia do žltej, oranžovej a medenej farby, smreky zostávajú tmavozelené a medzi nimi svietia biele kmene briez. Ráno leží v dolinách hmla, ktorá sa dvíha až okolo desiatej, keď slnko prehreje vzduch. Chodník je mäkký od opadaného lístia a pod nohami príjemne šuchoce.",
        "Turistov je na jeseň menej ako v lete, a preto počuť každý zvuk. Vysoko nad hrebeňom sa ozve krkavec, v kosodrevine zapíska svišť a niekde ďaleko šumí potok. Na lúkach sa ešte pasú ovce a bača ich večer zaženie do košiara. Kto má šťastie, uvidí na skalách kamzíka, ktorý sa pokojne pozerá na ľudí pod sebou.",
        "Večer sa rýchlo ochladí. V horskej chate sa zakúri v peci, na stoloch sa objaví horúci čaj a polievka a unavení turisti si rozprávajú, kde všade dnes boli. Za oknom zhasína posledné svetlo a na oblohe sa rozsvietia hviezdy, ktoré v meste nikdy nevidno tak jasne.",
    ], _pok(110, "Jeseň v horách plná farieb a zvukov: dlhé opisné vety s prídavnými menami.",
            "Pozor na ď a ľ s mäkčeňom a na ä s dvoma bodkami.")),
    ("Písací stroj", [
        "Prvé písacie stroje sa objavili v devätnástom storočí. Boli ťažké, hlučné a písalo sa na nich pomaly, no aj tak zmenili prácu v kanceláriách. Dovtedy sa listy a úradné spisy písali ručne perom a atramentom, a kto mal škaredé písmo, mal problém. Stroj písal každé písmeno rovnako čitateľne.",
        "Rozloženie písmen na klávesnici nevzniklo náhodou. Konštruktéri hľadali také poradie, pri ktorom sa páky s písmenami čo najmenej zasekávali. Tak vznikla klávesnica, ktorú podľa prvých písmen horného radu voláme QWERTY. V strednej Európe sa vymenili klávesy Y a Z, pretože Z sa v nemčine, češtine aj slovenčine vyskytuje častejšie. Preto u nás hovoríme o klávesnici QWERTZ.",
        "S písacími strojmi prišla aj nová zručnosť: písanie všetkými desiatimi prstami naslepo. Pisárky sa ho učili v kurzoch a dosahovali rýchlosť vyše tristo úderov za minútu. Dnes píšeme na počítačoch, ale zásady sa nezmenili. Prsty ležia na základnom rade, oči sledujú text a ruky pracujú samy.",
    ], _pok(120, "Náučný text o písacom stroji a o tom, ako vzniklo rozloženie písmen na klávesnici.",
            "Veľké písmená Q, W, Y a Z píšte so Shiftom opačnej ruky.")),
    ("Dunaj", [
        "Dunaj je druhá najdlhšia rieka Európy. Pramení v Nemecku, v pohorí Schwarzwald, a po takmer tritisíc kilometroch sa vlieva do Čierneho mora. Cestou pretečie cez desať krajín a štyri hlavné mestá: Viedeň, Bratislavu, Budapešť a Belehrad. Na Slovensku tvorí hranicu s Rakúskom a s Maďarskom.",
        "Dunaj bol odjakživa dôležitou cestou. Po jeho vode plávali rímske lode, neskôr plte s drevom a obilím a dnes veľké nákladné člny a výletné lode. Pri rieke vznikali hrady, mestá a prístavy. V Bratislave sa nad ním týči hrad, ktorý vidno už z diaľky.",
        "Medzi ramenami Dunaja leží Žitný ostrov, najväčší riečny ostrov v Európe. Pod ním sa skrýva veľká zásoba pitnej vody. V lužných lesoch okolo ramien žijú bobry, volavky a mnoho druhov rýb. Kto sa tam vydá na kanoe, spozná krajinu, ktorá sa od čias našich prastarých rodičov zmenila len málo.",
    ], _pok(120, "Cesta Dunaja Európou: krajiny, mestá a ostrov, samé vlastné mená s veľkým začiatočným "
            "písmenom.",
            "Č a Ž píšte mŕtvym klávesom ˇ.")),
    ("Domáci chlieb", [
        "Upiecť dobrý chlieb nie je ťažké, no treba mať trpezlivosť. Základom je kvások, ktorý si pripravíte z múky a vody. Zmiešate ich v pohári, prikryjete utierkou a necháte stáť v teple. Každý deň časť odoberiete a pridáte čerstvú múku a vodu. Asi po týždni začne kvások bublinkovať a kyslo voňať, ako má.",
        "Večer zmiešajte kvások s múkou, vodou a soľou a cesto nechajte odpočívať. Netreba ho dlho miesiť; stačí ho niekoľkokrát preložiť mokrými rukami. Cez noc cesto pomaly kysne a ráno je nadýchané a plné bubliniek. Opatrne ho vyklopte na pomúčenú dosku, vytvarujte bochník a vložte ho do ošatky.",
        "Rúru rozohrejte čo najviac, najlepšie aj s liatinovým hrncom vnútri. Bochník vložte do horúceho hrnca, prikryte pokrievkou a pečte asi dvadsať minút. Potom pokrievku zložte a pečte ešte dvadsať až tridsať minút, kým kôrka nezhnedne. Chlieb nechajte vychladnúť na mriežke a nakrojte ho až potom, hoci vás vôňa bude lákať skôr. Teplý chlieb je vnútri ešte lepkavý.",
    ], _pok(130, "Recept krok za krokom: rady v rozkazovacom spôsobe (zmiešajte, vyklopte, pečte) a vety spojené "
            "bodkočiarkou.",
            "Bodkočiarka je vľavo od klávesu 1; píše ju ľavý malíček.")),
    ("Vysoké Tatry", [
        "Vysoké Tatry sú najvyššie pohorie Slovenska a celých Karpát. Na malom území sa tu dvíha vyše dvadsať štítov vysokých viac ako dvetisícpäťsto metrov. Najvyšší z nich, Gerlachovský štít, meria 2 655 metrov. Najznámejší je však Kriváň, ktorý mnohí považujú za symbol Slovenska.",
        "Tatry sú mladé hory so strmými stenami, ostrými hrebeňmi a hlbokými dolinami, ktoré vyhĺbili ľadovce. V dolinách zostali po ľadovcoch jazerá, ktorým sa hovorí plesá. Najväčšie z nich na slovenskej strane je Veľké Hincovo pleso, najznámejšie Štrbské pleso, pri ktorom stoja hotely aj skokanské mostíky.",
        "Po turistických chodníkoch sa dá prejsť z jednej chaty na druhú. Treba však poznať pravidlá: v národnom parku sa nesmie schádzať z vyznačených chodníkov a niektoré z nich sú v zime zatvorené. Počasie sa v horách mení rýchlo a aj v lete môže na hrebeni snežiť. Skúsený turista preto nosí v batohu teplé oblečenie, pršiplášť, mapu a dostatok vody.",
    ], _pok(130, "Hory v číslach: výšky štítov v metroch a veľké čísla napísané slovom aj číslicami.",
            "Číslice píšte so Shiftom; medzera oddeľuje tisíce: 2 655.")),
    ("Včely", [
        "Včela medonosná žije v spoločenstve, ktorému hovoríme včelstvo. V lete ho tvorí aj päťdesiattisíc včiel, no iba jedna z nich je matka. Matka kladie vajíčka, robotnice sa starajú o všetko ostatné a trúdy sú samce, ktoré v úli žijú len v teplej časti roka.",
        "Robotnica počas svojho krátkeho života vystrieda niekoľko úloh. Najprv čistí bunky plástov, potom kŕmi larvy, stavia plásty z vosku a stráži vchod do úľa. Až v poslednej časti života vylieta von a zbiera nektár a peľ. Keď nájde bohatý zdroj potravy, vráti sa a oznámi ho ostatným zvláštnym tancom, z ktorého vyčítajú smer aj vzdialenosť.",
        "Z nektáru včely vyrábajú med. Pridajú doň látky zo svojich žliaz, ukladajú ho do buniek a vetrajú krídlami, kým sa z neho neodparí väčšina vody. Včely sú však dôležité nielen pre med. Pri zbere opeľujú kvety ovocných stromov aj poľných plodín a práve vďaka opeľovaniu máme dosť jabĺk, čerešní či slnečníc.",
    ], _pok(140, "Zo života včiel: odborné slová ako včelstvo, robotnica a opeľovanie.",
            "Dvojhlásky ia a ie (včiel, zbiera, stavia) píšte jedným plynulým pohybom, bez zastavenia.")),
    ("Knižnica", [
        "V knižnici je ticho, ale nie je to prázdne ticho. Ozýva sa šuchot stránok, tiché kroky medzi regálmi a občas pípnutie čítačky pri výpožičnom pulte. Knihovníčka vie, kde nájde atlas, kuchársku knihu aj detektívku, a keď to nevie, nájde to v katalógu.",
        "Knižnice sú takmer také staré ako písmo. Už v staroveku zhromažďovali panovníci hlinené tabuľky a zvitky, aby zachovali zákony, príbehy aj účty. V stredoveku sa knihy odpisovali ručne v kláštoroch a jedna kniha stála toľko ako dom. Až kníhtlač ich sprístupnila mnohým ľuďom.",
        "Dnešná knižnica ponúka viac ako len knihy. Môžete si požičať časopisy, filmy či hudbu, pracovať na počítači alebo prísť na besedu so spisovateľom. Deti sa tu učia čítať a starší ľudia sa tu stretávajú s priateľmi. Čitateľský preukaz stojí málo, a predsa otvára dvere do celého sveta. Stačí si vybrať knihu, sadnúť si k oknu a začať čítať.",
    ], _pok(140, "Pokojné rozprávanie o knižniciach a ich dejinách, v dlhých súvetiach.",
            "Sledujte text o niekoľko písmen dopredu, nie iba písmeno, ktoré práve píšete.")),
    ("Cesta vlakom", [
        "Cestovanie vlakom má svoje čaro. Nemusíte sledovať cestu ani hľadať miesto na parkovanie, stačí si sadnúť k oknu a pozerať sa von. Za sklom sa striedajú polia, lesy, dediny s kostolnými vežami a rieky, ktoré trať niekoľkokrát prekročí po starých kamenných mostoch.",
        "Rýchlik z Bratislavy do Košíc ide vyše piatich hodín. Najprv beží po rovine popri Váhu až do Žiliny. Za Žilinou sa údolie zužuje a pri Strečne sa vlak pretiahne medzi skalami popod hrad, ktorý dnes stojí opravený na vysokom brale nad riekou. Potom trať stúpa do Liptova a za dobrého počasia sa cestujúcim ukážu Tatry. Stanica v Štrbe leží vo výške takmer deväťsto metrov.",
        "Vo vlaku sa dá čítať, pracovať aj spať. Niekto si rozbalí desiatu, iný sa dá do reči so spolucestujúcim, a tak sa občas začne priateľstvo. Sprievodca prechádza vozňami a kontroluje cestovné lístky. Keď vlak konečne zastane na cieľovej stanici, mnohým je skoro ľúto, že cesta už skončila.",
    ], _pok(150, "Rýchlikom cez Slovensko: mestá, rieky a hrady za oknom vlaku.",
            "Pri veľkých písmenách s diakritikou (Š, Ž) nezabudnite na mŕtvy kláves ˇ.")),
    ("Ako sa učiť písať naslepo", [
        "Písanie všetkými desiatimi prstami sa dá naučiť za niekoľko týždňov, ak cvičíte pravidelne. Lepšie je cvičiť každý deň pätnásť minút ako raz za týždeň dve hodiny. Prsty si pohyby zapamätajú opakovaním a mozog potrebuje čas, aby si nové návyky uložil.",
        "Na začiatku nie je dôležitá rýchlosť, ale presnosť. Kto píše rýchlo a s chybami, naučí sa chyby. Preto si nastavte nízku rýchlosť a zvyšujte ju až vtedy, keď cvičenie zvládnete takmer bez chýb. Pomôže aj metronóm: udržíte pri ňom rovnomerný rytmus a nebudete sa ponáhľať na ľahkých miestach.",
        "Nepozerajte sa na klávesnicu. Spočiatku vás to spomalí, ale iba tak si prsty nájdu cestu samy. Keď nejaké písmeno nenájdete, pozrite sa na obrázok klávesnice na obrazovke, nie na vlastné ruky. Seďte vzpriamene, chodidlá majte na zemi a lakte voľne pri tele. Po polhodine si urobte prestávku, pretiahnite si prsty a zápästia a pozrite sa chvíľu do diaľky.",
    ], _pok(150, "Rady, ako sa naučiť písať naslepo; prepíšte ich a skúste sa nimi riadiť.",
            "Skúste písať s metronómom nastaveným na cieľovú rýchlosť.")),
    ("Zima na dedine", [
        "Keď v noci napadne prvý sneh, dedina ráno vyzerá ako z obrázka. Strechy domov sú biele, z komínov stúpa dym a na plotoch sedia vrabce s načuchraným perím. Deti vybehnú von ešte pred raňajkami, stavajú snehuliaka a z kopca za kostolom sa spúšťajú na saniach.",
        "Dospelí majú v zime inú prácu ako v lete. Treba odhŕňať sneh z dvora a z cesty, nanosiť drevo do kuchyne a postarať sa o zvieratá. Kedysi sa v zime dralo perie, priadla sa vlna a muži opravovali náradie na jar. Večery boli dlhé, a tak sa susedia schádzali v jednej izbe, rozprávali si príbehy a spievali.",
        "Vianoce sú najkrajšou časťou zimy. Domy voňajú medovníkmi a kapustnicou, na stole sú oblátky s medom a pod stromčekom čakajú darčeky. Na Štedrý večer sa ide na polnočnú omšu a sneh pod nohami vŕzga. Po sviatkoch sa dni pomaly predlžujú a všetci už čakajú, kedy z dediny zmizne sneh a na lúkach vykvitnú prvé snežienky.",
    ], _pok(160, "Zima a Vianoce na dedine: rozprávanie v minulom aj prítomnom čase.",
            "Písmeno ŕ píšte mŕtvym klávesom ´ a písmenom r: vŕzga, odhŕňať.")),
    ("Hrady a zámky", [
        "Na Slovensku je viac ako sto hradov a ich zrúcanín a ešte viac kaštieľov. Väčšina hradov vznikla v trinástom storočí, keď krajinu spustošili Tatári a panovník chcel, aby ju chránili pevné kamenné stavby. Stavali ich na vysokých skalách, odkiaľ bolo vidieť ďaleko do okolia a odkiaľ sa dali strážiť obchodné cesty.",
        "Najväčší z nich je Spišský hrad. Jeho múry obopínajú plochu vyše štyroch hektárov a od roku 1993 je spolu s okolím zapísaný v zozname svetového dedičstva UNESCO. Oravský hrad stojí na strmom brale nad riekou a nakrúcali sa v ňom aj filmy. Bojnický zámok s vežičkami pripomína rozprávku a každú jar sa v ňom konajú slávnosti duchov a strašidiel.",
        "Mnohé hrady dnes opravujú dobrovoľníci. Cez víkendy nosia kamene, miešajú maltu a pomaly vracajú múrom pôvodný tvar. Vďaka nim sa zrúcaniny nerozpadávajú a návštevníci sa môžu prejsť po nádvoriach, kde kedysi chodili rytieri a kde sa dnes hrajú deti.",
    ], _pok(160, "Dejiny hradov a zámkov s letopočtom, ich menami a skratkou UNESCO.",
            "Skratku píšte so Shiftom pri každom písmene ako každý nápis; Caps Lock kurz necvičí.")),
    ("Na trhu", [
        "\"Dobrý deň, pani Kováčová! Máte dnes čerstvé jahody?\" spýtala sa Lucia, keď prišla k stánku pri kostole. \"Mám, dievča moje, ráno som ich nazbierala,\" usmiala sa predavačka. \"Koľko ich chceš?\" \"Kilo, prosím. A ešte pol kila čerešní, ak sú sladké.\" \"Sladké ako med! Ochutnaj si.\"",
        "Lucia vložila do úst jednu čerešňu a prikývla. \"Naozaj! Mama sa poteší, bude z nich koláč.\" Predavačka navážila ovocie, vložila ho do papierového vrecka a povedala: \"To bude šesť eur a štyridsať centov.\" Lucia jej podala desať eur a čakala na výdavok. \"Nech sa páči, tri eurá a šesťdesiat centov. A tu máš ešte jablko na cestu.\"",
        "\"Ďakujem pekne! Do videnia v sobotu!\" zavolala Lucia a ponáhľala sa domov. Na rohu stretla suseda, starého pána Horáka, ktorý niesol plnú tašku zeleniny. \"Kam tak rýchlo?\" spýtal sa. \"Domov, piecť koláč!\" zasmiala sa Lucia. \"Tak mi potom odlož kúsok,\" žmurkol na ňu pán Horák. \"Jasné, prinesiem vám ho ešte teplý!\"",
    ], _pok(150, "Rozhovor na trhu: priama reč, oslovenia, otázky a zvolania, ako ich píšeme v príbehu.",
            "Úvodzovky (\") sú Shift a ô, píše ich pravý malíček.")),
    ("List starej mame", [
        "V Trenčíne 12. mája",
        "Milá babka,",
        "ďakujem ti za list aj za balík, ktorý prišiel v piatok. Koláčiky s orechmi sme zjedli ešte v ten večer a mama hovorí, že také dobré nevie upiecť nikto iný. Sveter, ktorý si mi uplietla, nosím do školy každý chladný deň a spolužiačky sa pýtajú, kde som ho kúpila.",
        "V škole sa nám darí. Minulý týždeň sme písali písomku z matematiky a dostala som jednotku. Teraz sa učíme písať na počítači všetkými desiatimi prstami a už viem napísať celú vetu bez pozerania na klávesnicu!",
        "Cez letné prázdniny k tebe prídeme na dva týždne, asi od 7. júla. Ocko sľúbil, že opravíme plot a natrieme lavičku v záhrade. Ja sa najviac teším na tvoje buchty a na večery pod orechom, keď mi rozprávaš, aké to bolo, keď si bola malá.",
        "Pozdravuj dedka a mačku Micku. Veľa zdravia ti želá a pevne ťa objíma",
        "tvoja Zuzka",
    ], _pok(160, "List starej mame: miesto a dátum, oslovenie, rozprávanie a podpis na samostatných riadkoch.",
            "Oslovenie končí čiarkou a list pokračuje malým písmenom.")),
    ("E-mail učiteľke", [
        "Komu: trieda4b@mesto.sk",
        "Predmet: Ospravedlnenie a otázka k výletu",
        "Dobrý deň, pani učiteľka,",
        "ospravedlňujem Martina z vyučovania v pondelok 3. marca a v utorok 4. marca. Mal horúčku a lekárka mu odporučila zostať dva dni doma. Od stredy už bude v škole. Úlohy si doplní s pomocou spolužiaka, ktorý nám ich pošle.",
        "Zároveň sa chcem opýtať na výlet do Banskej Štiavnice. Syn spomínal, že autobus odchádza v piatok 14. marca o 7:30 spred školy a vráti sa okolo 18:00. Je to tak? Koľko máme zaplatiť a dokedy? Ak treba, pomôžem so sprievodom, v piatok mám voľno.",
        "Ešte by ma zaujímalo, či si majú deti vziať so sebou aj obed, alebo sa bude obedovať v reštaurácii. Martin nesmie jesť orechy, a preto by som mu radšej pribalila vlastné jedlo. Stačí, ak mi odpíšete do stredy.",
        "Ďakujem za odpoveď a prajem pekný deň.",
        "S pozdravom",
        "Katarína Kováčová, mama Martina",
    ], _pok(150, "E-mail rodiča do školy s adresou, predmetom, ospravedlnením a otázkami k výletu.",
            "Adresu píšte bez medzier; zavináč @ je AltGr a v.")),
    ("Výlet na Devín", [
        "V sobotu 21. júna sme sa vybrali na Devín. Stretli sme sa o 8:15 pri Novom moste v Bratislave a autobus číslo 29 nás za necelú polhodinu odviezol až pod hrad. Bolo ešte chladno, no slnko už svietilo a na parkovisku stáli prvé bicykle.",
        "Hrad stojí na skale nad sútokom Moravy a Dunaja. Ľudia tu žili už pred viac ako dvetisíc rokmi a v roku 1809 hrad vyhodili do vzduchu Napoleonove vojská. Odvtedy je z neho zrúcanina, no z hradieb je krásny výhľad na obe rieky aj na rakúsky breh. Najznámejšia je malá Panenská veža, ktorá stojí osamote na skalnom výbežku.",
        "Obed sme mali o 12:30 na lúke pod hradom: chlieb, syr, paradajky a čaj z termosky. Popoludní sme prešli po náučnom chodníku k Morave a o 16:40 sme nastúpili na autobus späť. Doma sme boli pred šiestou večer, unavení, ale spokojní. Na ďalší výlet pôjdeme v septembri, keď už nebude také teplo.",
    ], _pok(160, "Rozprávanie o výlete s dátumom, číslom autobusu a časmi odchodu, obeda a návratu.",
            "Čas píšeme s dvojbodkou: 8:15, 12:30, 16:40.")),
    ("Prečo sa pýtame", [
        "Malé deti sa pýtajú stále. Prečo je obloha modrá? Kam ide slnko v noci? Prečo pes nevie rozprávať? Rodičia občas nevedia, čo odpovedať, a niekedy si uvedomia, že sa to nikdy nepýtali ani oni sami.",
        "Na mnohé otázky pritom existuje jednoduchá odpoveď. Obloha je modrá, lebo vzduch rozptyľuje modré svetlo zo slnka oveľa viac ako červené. Slnko nikam nejde: to Zem sa otáča okolo svojej osi, a keď sme na strane odvrátenej od slnka, je u nás noc. A pes? Ten síce nehovorí, ale vie dať najavo radosť, strach aj hlad!",
        "Nebojte sa preto otázok! Keď odpoveď neviete, povedzte to a hľadajte ju spolu: v knihe, v encyklopédii alebo pri pozorovaní prírody. Kto sa pýta, ten sa učí. A kto sa prestane pýtať, prestane sa čudovať svetu. To by bola veľká škoda, nie?",
        "Aj slávni vedci boli v detstve zvedaví a kládli otázky, na ktoré dospelí nepoznali odpoveď. Niektorí z nich ju potom hľadali celý život.",
    ], _pok(170, "Detské otázky, odpovede na ne a zvolania: mnohé vety končia otáznikom alebo výkričníkom.",
            "Otáznik je Shift a čiarka, výkričník Shift a kláves vpravo od ô.")),
    ("Jarmok", [
        "Každý rok v septembri sa na námestí koná jarmok. Tento rok ho otvorili v piatok o 10:00 a trval tri dni. Na námestí stálo 85 stánkov a organizátori odhadli, že ho navštívilo vyše 12 000 ľudí.",
        "Predávali sa tu medovníky, drevené hračky, košíky aj keramika. Lokša s makom stála 3,50 €, pohár malinovky 1,20 € a veľký medovník v tvare srdca 6 €. Najdlhší rad bol pri stánku s langošmi, kde sa čakalo aj 20 minút.",
        "Deti sa najviac tešili z kolotočov. Jedna jazda stála 2 € a na reťazovom kolotoči sa za deň vystriedalo vyše 600 detí. V sobotu o 20:30 vystúpila folklórna skupina a na záver o 22:00 sa nad mestom rozsvietil ohňostroj, ktorý trval 10 minút.",
        "V nedeľu popoludní sa jarmok pomaly končil. Predavači balili tovar do áut a pracovníci mesta zametali námestie. V pondelok ráno už nebolo po jarmoku ani stopy, len deti si ešte dlho rozprávali o kolotočoch a o cukrovej vate.",
    ], _pok(160, "Správa o jarmoku plná čísel: ceny v eurách, počty stánkov a ľudí, hodiny programu.",
            "Ceny píšeme s desatinnou čiarkou a medzerou pred znakom eura: 3,50 €.")),
    ("Sviatky v kalendári", [
        "Kalendár nie je len zoznam dní. Niektoré dátumy nám pripomínajú dôležité udalosti našich dejín. Rok sa začína 1. januára, keď si pripomíname vznik samostatnej Slovenskej republiky v roku 1993. Na jar prichádza Veľká noc a 1. mája, na sviatok práce, stojí v mnohých dedinách vysoký ozdobený máj.",
        "Dňa 5. júla je sviatok svätého Cyrila a Metoda. Títo dvaja bratia zo Solúna prišli na Veľkú Moravu v roku 863 a priniesli so sebou písmo, ktoré zostavil Konštantín, neskôr nazývaný Cyril. Dňa 29. augusta si pripomíname Slovenské národné povstanie, ktoré sa začalo v roku 1944.",
        "Na jeseň prichádza 1. november, keď ľudia navštevujú hroby svojich blízkych a zapaľujú sviečky. O dva týždne neskôr, 17. novembra, si pripomíname Deň boja za slobodu a demokraciu, spojený s udalosťami rokov 1939 a 1989. Rok končí Vianocami: 24. december je Štedrý deň a 25. a 26. december sú vianočné sviatky.",
    ], _pok(170, "Sviatky roka: dátumy dní a mesiacov a letopočty našich dejín.",
            "Dátum píšeme s bodkou za číslom dňa: 1. januára, 17. novembra.")),
    ("Emin deň", [
        "Budík zazvoní o 6:45. Ema ho najprv vypne a ešte päť minút leží, no o 6:50 už je v kúpeľni. Raňajky sú o 7:05: kakao, chlieb s maslom a jablko. O 7:25 berie tašku a vyráža k autobusu, ktorý odchádza o 7:32 zo zastávky pri pošte.",
        "Vyučovanie sa začína o 8:00 a každá hodina trvá 45 minút. Najdlhšia prestávka je o 9:40 a trvá 20 minút; vtedy deti jedia desiatu a idú na dvor. Obed je v jedálni o 12:35. V stredu má Ema o 14:00 krúžok kreslenia a v piatok o 15:30 tréning plávania.",
        "Domov prichádza obvykle okolo 16:00. Najprv si napíše úlohy, potom ide von alebo si číta. Večera býva o 18:30 a o 20:30 by už mala byť v posteli. Cez víkend si však rada pospí aj do ôsmej!",
        "V pondelok a vo štvrtok chodí Ema zo školy pešo s kamarátkou Janou, lebo majú vyučovanie do 13:25 a na autobus by čakali takmer hodinu. Cestou sa zastavia v pekárni na rožok a pri moste sa rozlúčia.",
    ], _pok(180, "Jeden školský deň hodinu po hodine, od budíka po posteľ; najrýchlejší text kurzu.",
            "Pri časoch udržte rytmus: číslice, dvojbodka, číslice, bez zastavenia.")),
    ("Pozvánka na poradu", [
        "Komu: oddelenie.predaja@firma.sk",
        "Predmet: Porada o rozpočte na druhý štvrťrok",
        "Dobrý deň, milé kolegyne a kolegovia,",
        "pozývam vás na poradu o rozpočte na druhý štvrťrok. Bude v utorok 10. marca 2026 o 9:30 v zasadacej miestnosti č. 214 na druhom poschodí a potrvá asi hodinu a pol. Prineste si, prosím, čísla predaja za január a február a návrhy, kde by sme mohli ušetriť. Tabuľku s podkladmi vám pošlem zajtra. Na konci porady sa dohodneme, kto pôjde v apríli na veľtrh do Nitry.",
        "Ak sa porady nemôžete zúčastniť, dajte mi vedieť do piatku 6. marca. Kto bude v ten deň na služobnej ceste, môže sa pripojiť na diaľku; odkaz na videohovor rozošlem v pondelok ráno.",
        "O 11:15 nám kolegyňa Mária Kováčová krátko predstaví nový sklad v Trnave. Káva a pagáče budú pripravené už od 9:15.",
        "Ďakujem a teším sa na stretnutie.",
        "S pozdravom",
        "Peter Hudec",
        "vedúci oddelenia predaja",
        "tel. 0902 123 456",
    ], _pok(170, "Pracovný e-mail: pozvánka na poradu s dátumom, časom, miestnosťou a podpisom s telefónom.",
            "Adresu píšte bez medzier; za skratkami č. a tel. je medzera.")),
    ("Nové cestovné", [
        "Od 1. marca 2026 bude cestovanie mestskou hromadnou dopravou drahšie. Mestské zastupiteľstvo nový cenník schválilo v utorok 3. februára 2026 po dlhej diskusii. Základný lístok na 30 minút podražie z 1,10 € na 1,30 €, teda o 18 %. Mesačný lístok bude stáť 32,50 € namiesto doterajších 29,90 € a lístok na 24 hodín 5 € namiesto 4,50 €.",
        "Dopravný podnik vyššie ceny zdôvodňuje tým, že za posledné dva roky mu stúpli náklady na energie a mzdy vodičov o viac ako 20 %. Z peňazí navyše chce kúpiť 12 nových električiek a opraviť 8 kilometrov koľají. Jedna nová električka stojí asi 3,2 milióna eur.",
        "Zľavy zostávajú: žiaci a študenti zaplatia 50 % ceny, dôchodcovia nad 70 rokov a deti do 6 rokov cestujú zadarmo. Kto si kúpi ročný lístok do 28. februára, zaplatí ešte starú cenu 299 €. Lístky predávajú pokladne pri hlavnej stanici každý deň od 6:00 do 18:00 a mobilná aplikácia nepretržite.",
    ], _pok(170, "Novinová správa o nových cenách lístkov: sumy v eurách, percentá a dátumy.",
            "Pred znakom eura aj percenta je medzera: 1,30 €, 18 %.")),
]
