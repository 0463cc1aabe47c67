"""Continuous Slovak prose for practice at speed, written for this course.

Each text is (title, paragraphs, instructions); a paragraph is one line of the
file, which the program wraps into practice lines.
"""


def _pok(topic, speed, hint):
    return (f"Súvislý text: {topic}.\n"
            "Píšte plynulo a rovnomerne, bez pozerania na klávesnicu. Chybu neopravujte, "
            "pokračujte ďalším znakom.\n"
            f"{hint}\n"
            f"Cieľ: {speed} úderov za minútu pri najviac 2 % chýb.")


TEXTS = [
    ("Ranné mesto", [
        "Mesto sa prebúdza pomaly. Najskôr sa rozsvietia okná pekární, kde sa od štvrtej hodiny ráno pečie chlieb a rožky. Po prázdnych uliciach prejde prvá električka a jej zvonček sa ozve až na námestí. Zametači zbierajú lístie a vietor im ho občas rozfúka späť na chodník. Kaviarne vykladajú stoličky a čašníčka utiera stoly, ktoré sú ešte vlhké od nočnej rosy.",
        "Okolo siedmej je na zastávkach plno. Deti s ťažkými taškami na chrbte sa ponáhľajú do školy, rodičia sa pozerajú na hodinky a vodiči autobusov trpezlivo čakajú, kým nastúpi aj posledný cestujúci. Niekto si kupuje noviny, iný si v stánku berie kávu do papierového pohára a pije ju za chôdze.",
        "O hodinu neskôr sa ulice trochu upokoja. Obchody otvárajú dvere, predavačky ukladajú ovocie do debničiek a na trhovisku sa objavia prvé jahody z južného Slovenska. Starší páni si sadnú na lavičku v parku a komentujú správy z novín. Holuby krúžia nad fontánou a čakajú na omrvinky. Mesto sa rozbehlo do nového dňa.",
    ], _pok("ranné mesto", 140, "Dlhé slová s diakritikou píšte pomalšie, krátke slová rýchlejšie.")),
    ("Jeseň v horách", [
        "Jeseň je v horách najkrajšia. Bukové lesy sa sfarbia do žltej, oranžovej a medenej farby, smreky zostávajú tmavozelené a medzi nimi svietia biele kmene briez. Ráno leží v dolinách hmla, ktorá sa dvíha až okolo desiatej, keď slnko prehreje vzduch. Chodník je mäkký od opadaného lístia a pod nohami príjemne šuchoce.",
        "Turistov je na jeseň menej ako v lete, a preto počuť každý zvuk. Vysoko nad hrebeňom sa ozve krkavec, v kosodrevine zapíska svišť a niekde ďaleko šumí potok. Na lúkach sa ešte pasú ovce a bača ich večer zaženie do košiara. Kto má šťastie, uvidí na skalách kamzíka, ktorý sa pokojne pozerá na ľudí pod sebou.",
        "Večer sa rýchlo ochladí. V horskej chate sa zakúri v peci, na stoloch sa objaví horúci čaj a polievka a unavení pocestní si rozprávajú, kde všade dnes boli. Za oknom zhasína posledné svetlo a na oblohe sa rozsvietia hviezdy, ktoré v meste nikdy nevidno tak jasne.",
    ], _pok("jeseň v horách", 140, "Pozor na písmená s mäkčeňom a dĺžňom: ď, ľ, ä, ô.")),
    ("Písací stroj", [
        "Prvé písacie stroje sa objavili v devätnástom storočí. Boli ťažké, hlučné a písalo sa na nich pomaly, no aj tak zmenili prácu v kanceláriách. Dovtedy sa listy a úradné spisy písali ručne perom a atramentom, a kto mal škaredé písmo, mal problém. Stroj písal každé písmeno rovnako čitateľne.",
        "Rozloženie písmen na klávesnici nevzniklo náhodou. Konštruktéri hľadali také poradie, pri ktorom sa páky s písmenami čo najmenej zasekávali. Tak vznikla klávesnica, ktorú podľa prvých písmen horného radu voláme QWERTY. V strednej Európe sa vymenili klávesy Y a Z, pretože Z sa v nemčine, češtine aj slovenčine vyskytuje častejšie. Preto u nás hovoríme o klávesnici QWERTZ.",
        "S písacími strojmi prišla aj nová zručnosť: písanie všetkými desiatimi prstami naslepo. Pisárky sa ho učili v kurzoch a dosahovali rýchlosť vyše tristo úderov za minútu. Dnes píšeme na počítačoch, ale zásady sa nezmenili. Prsty ležia na základnom rade, oči sledujú text a ruky pracujú samy.",
    ], _pok("písací stroj", 150, "Veľké písmená Q, W, Y a Z píšte so Shiftom opačnej ruky.")),
    ("Dunaj", [
        "Dunaj je druhá najdlhšia rieka Európy. Pramení v Nemecku, v pohorí Schwarzwald, a po takmer tritisíc kilometroch sa vlieva do Čierneho mora. Cestou pretečie cez desať krajín a štyri hlavné mestá: Viedeň, Bratislavu, Budapešť a Belehrad. Na Slovensku tvorí hranicu s Rakúskom a s Maďarskom.",
        "Dunaj bol odjakživa dôležitou cestou. Po jeho vode plávali rímske lode, neskôr plte s drevom a obilím a dnes veľké nákladné člny a výletné lode. Pri rieke vznikali hrady, mestá a prístavy. V Bratislave sa nad ním týči hrad, ktorý vidno už z diaľky.",
        "Medzi ramenami Dunaja leží Žitný ostrov, najväčší riečny ostrov v Európe. Pod ním sa skrýva veľká zásoba pitnej vody. V lužných lesoch okolo ramien žijú bobry, volavky a mnoho druhov rýb. Kto sa tam vydá na kanoe, spozná krajinu, ktorá sa od čias našich prastarých rodičov zmenila len málo.",
    ], _pok("Dunaj", 150, "Vlastné mená sa začínajú veľkým písmenom; Č a Ž píšte mŕtvym klávesom ˇ.")),
    ("Domáci chlieb", [
        "Upiecť dobrý chlieb nie je ťažké, no treba mať trpezlivosť. Základom je kvások, ktorý si pripravíte z múky a vody. Zmiešate ich v pohári, prikryjete utierkou a necháte stáť v teple. Každý deň časť odoberiete a pridáte čerstvú múku a vodu. Asi po týždni začne kvások bublinkovať a kyslo voňať, ako má.",
        "Večer zmiešajte kvások s múkou, vodou a soľou a cesto nechajte odpočívať. Netreba ho dlho miesiť; stačí ho niekoľkokrát preložiť mokrými rukami. Cez noc cesto pomaly kysne a ráno je nadýchané a plné bubliniek. Opatrne ho vyklopte na pomúčenú dosku, vytvarujte bochník a vložte ho do ošatky.",
        "Rúru rozohrejte čo najviac, najlepšie aj s liatinovým hrncom vnútri. Bochník vložte do horúceho hrnca, prikryte pokrievkou a pečte asi dvadsať minút. Potom pokrievku zložte a pečte ešte dvadsať až tridsať minút, kým kôrka nezhnedne. Chlieb nechajte vychladnúť na mriežke a nakrojte ho až potom, hoci vás vôňa bude lákať skôr. Teplý chlieb je vnútri ešte lepkavý.",
    ], _pok("domáci chlieb", 160, "Bodkočiarka je vľavo od klávesu 1; píše ju ľavý malíček.")),
    ("Vysoké Tatry", [
        "Vysoké Tatry sú najvyššie pohorie Slovenska a celých Karpát. Na malom území sa tu dvíha vyše dvadsať štítov vysokých viac ako dvetisícpäťsto metrov. Najvyšší z nich, Gerlachovský štít, meria 2 655 metrov. Najznámejší je však Kriváň, ktorý mnohí považujú za symbol Slovenska.",
        "Tatry sú mladé hory so strmými stenami, ostrými hrebeňmi a hlbokými dolinami, ktoré vyhĺbili ľadovce. V dolinách zostali po ľadovcoch jazerá, ktorým sa hovorí plesá. Najväčšie z nich je Veľké Hincovo pleso, najznámejšie Štrbské pleso, pri ktorom stoja hotely aj skokanské mostíky.",
        "Po turistických chodníkoch sa dá prejsť z jednej chaty na druhú. Treba však poznať pravidlá: v národnom parku sa nesmie schádzať z vyznačených chodníkov a niektoré z nich sú v zime zatvorené. Počasie sa v horách mení rýchlo a aj v lete môže na hrebeni snežiť. Skúsený turista preto nosí v batohu teplé oblečenie, pršiplášť, mapu a dostatok vody.",
    ], _pok("Vysoké Tatry", 160, "Číslice píšte so Shiftom; medzera oddeľuje tisíce: 2 655.")),
    ("Včely", [
        "Včela medonosná žije v spoločenstve, ktorému hovoríme včelstvo. V lete ho tvorí aj päťdesiattisíc včiel, no iba jedna z nich je matka. Matka kladie vajíčka, robotnice sa starajú o všetko ostatné a trúdy sú samce, ktoré v úli žijú len v teplej časti roka.",
        "Robotnica počas svojho krátkeho života vystrieda niekoľko úloh. Najprv čistí bunky plástov, potom kŕmi larvy, stavia plásty z vosku a stráži vchod do úľa. Až v poslednej časti života vylieta von a zbiera nektár a peľ. Keď nájde bohatý zdroj potravy, vráti sa a oznámi ho ostatným zvláštnym tancom, z ktorého vyčítajú smer aj vzdialenosť.",
        "Z nektáru včely vyrábajú med. Pridajú doň látky zo svojich žliaz, ukladajú ho do buniek a vetrajú krídlami, kým sa z neho neodparí väčšina vody. Včely sú však dôležité nielen pre med. Pri zbere opeľujú kvety ovocných stromov aj poľných plodín, a bez nich by sme mali oveľa menej jabĺk, čerešní či slnečníc.",
    ], _pok("včely", 160, "Dvojhlásky ia, ie, iu a ô píšte ako jeden plynulý pohyb.")),
    ("Knižnica", [
        "V knižnici je ticho, ale nie je to prázdne ticho. Ozýva sa šuchot stránok, tiché kroky medzi regálmi a občas pípnutie čítačky pri výpožičnom pulte. Knihovníčka vie, kde nájde atlas, kuchársku knihu aj detektívku, a keď to nevie, nájde to v katalógu.",
        "Knižnice sú takmer také staré ako písmo. Už v staroveku zhromažďovali panovníci hlinené tabuľky a zvitky, aby zachovali zákony, príbehy aj účty. V stredoveku sa knihy odpisovali ručne v kláštoroch a jedna kniha stála toľko ako dom. Až kníhtlač ich sprístupnila mnohým ľuďom.",
        "Dnešná knižnica ponúka viac ako len knihy. Môžete si požičať časopisy, filmy či hudbu, pracovať na počítači alebo prísť na besedu so spisovateľom. Deti sa tu učia čítať a starší ľudia sa tu stretávajú s priateľmi. Čitateľský preukaz stojí málo, a predsa otvára dvere do celého sveta. Stačí si vybrať knihu, sadnúť si k oknu a začať čítať.",
    ], _pok("knižnica", 170, "Sledujte text o niekoľko písmen dopredu, nie iba písmeno, ktoré práve píšete.")),
    ("Cesta vlakom", [
        "Cestovanie vlakom má svoje čaro. Nemusíte sledovať cestu ani hľadať miesto na parkovanie, stačí si sadnúť k oknu a pozerať sa von. Za sklom sa striedajú polia, lesy, dediny s kostolnými vežami a rieky, ktoré trať niekoľkokrát prekročí po starých kamenných mostoch.",
        "Rýchlik z Bratislavy do Košíc ide približne päť hodín. Najprv beží po rovine popri Váhu, potom sa údolie zužuje a pri Strečne sa vlak pretiahne medzi skalami popod zrúcaninu hradu. Za Žilinou trať stúpa do Liptova a za dobrého počasia sa cestujúcim ukážu Tatry. Stanica v Štrbe leží vo výške takmer deväťsto metrov.",
        "Vo vlaku sa dá čítať, pracovať aj spať. Niekto si rozbalí desiatu, iný sa dá do reči so spolucestujúcim, a tak sa občas začne priateľstvo. Sprievodca prechádza vozňami a kontroluje cestovné lístky. Keď vlak konečne zastane na cieľovej stanici, mnohým je skoro ľúto, že cesta už skončila.",
    ], _pok("cesta vlakom", 170, "Pri veľkých písmenách s diakritikou (Š, Ž, Č) nezabudnite na mŕtvy kláves.")),
    ("Ako sa učiť písať naslepo", [
        "Písanie všetkými desiatimi prstami sa dá naučiť za niekoľko týždňov, ak cvičíte pravidelne. Lepšie je cvičiť každý deň pätnásť minút ako raz za týždeň dve hodiny. Prsty si pohyby zapamätajú opakovaním a mozog potrebuje čas, aby si nové návyky uložil.",
        "Na začiatku nie je dôležitá rýchlosť, ale presnosť. Kto píše rýchlo a s chybami, naučí sa chyby. Preto si nastavte nízku rýchlosť a zvyšujte ju až vtedy, keď cvičenie zvládnete takmer bez chýb. Pomôže aj metronóm: udržíte pri ňom rovnomerný rytmus a nebudete sa ponáhľať na ľahkých miestach.",
        "Nepozerajte sa na klávesnicu. Spočiatku vás to spomalí, ale iba tak si prsty nájdu cestu samy. Keď nejaké písmeno nenájdete, pozrite sa na obrázok klávesnice na obrazovke, nie na vlastné ruky. Seďte vzpriamene, chodidlá majte na zemi a lakte voľne pri tele. Po polhodine si urobte prestávku, pretiahnite si prsty a zápästia a pozrite sa chvíľu do diaľky.",
    ], _pok("ako sa učiť", 180, "Skúste písať s metronómom nastaveným na cieľovú rýchlosť.")),
    ("Zima na dedine", [
        "Keď v noci napadne prvý sneh, dedina ráno vyzerá ako z obrázka. Strechy domov sú biele, z komínov stúpa dym a na plotoch sedia vrabce s načuchraným perím. Deti vybehnú von ešte pred raňajkami, stavajú snehuliaka a z kopca za kostolom sa spúšťajú na saniach.",
        "Dospelí majú v zime inú prácu ako v lete. Treba odhŕňať sneh z dvora a z cesty, nanosiť drevo do kuchyne a postarať sa o zvieratá. Kedysi sa v zime dralo perie, priadla sa vlna a muži opravovali náradie na jar. Večery boli dlhé, a tak sa susedia schádzali v jednej izbe, rozprávali si príbehy a spievali.",
        "Vianoce sú najkrajšou časťou zimy. Domy voňajú medovníkmi a kapustnicou, na stole sú oblátky s medom a pod stromčekom čakajú darčeky. Na Štedrý večer sa ide na polnočnú omšu a sneh pod nohami vŕzga. Po sviatkoch sa dni pomaly predlžujú a všetci už čakajú, kedy z dediny zmizne sneh a na lúkach vykvitnú prvé snežienky.",
    ], _pok("zima na dedine", 180, "Ŕ a ĺ píšte mŕtvym klávesom ´ a písmenom: vŕzga, odhŕňať.")),
    ("Hrady a zámky", [
        "Na Slovensku je viac ako sto hradov a ich zrúcanín a ešte viac kaštieľov. Väčšina hradov vznikla v trinástom storočí, keď krajinu spustošili Tatári a panovník chcel, aby ju chránili pevné kamenné stavby. Stavali ich na vysokých skalách, odkiaľ bolo vidieť ďaleko do okolia a odkiaľ sa dali strážiť obchodné cesty.",
        "Najväčší z nich je Spišský hrad. Jeho múry obopínajú plochu vyše štyroch hektárov a od roku 1993 je spolu s okolím zapísaný v zozname svetového dedičstva UNESCO. Oravský hrad stojí na strmom brale nad riekou a nakrúcali sa v ňom aj filmy. Bojnický zámok s vežičkami pripomína rozprávku a každú jar sa v ňom konajú slávnosti duchov a strašidiel.",
        "Mnohé hrady dnes opravujú dobrovoľníci. Cez víkendy nosia kamene, miešajú maltu a pomaly vracajú múrom pôvodný tvar. Vďaka nim sa zrúcaniny nerozpadávajú a návštevníci sa môžu prejsť po nádvoriach, kde kedysi chodili rytieri a kde sa dnes hrajú deti.",
    ], _pok("hrady a zámky", 200, "Slovo UNESCO píšte so Shiftom pri každom písmene alebo s Caps Lockom.")),
]
