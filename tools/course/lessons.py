"""The lessons of the course up to the prose texts, in course order.

A lesson with "new" keys and no "text" is a key drill: two lines of the new
keys alone, then groups that mix them with the keys taught before, then the
"words" that contain them. "also" names characters a lesson may use that are
not taught as new keys (capitals, punctuation taught later in the lesson).
"""

HOME = "Prsty ležia na základnom rade: ľavá ruka a s d f, pravá ruka j k l ô. "

COURSE = [
    {
        "name": "01 Základný rad - f j",
        "new": "fj",
        "seed": 1,
        "groups": 70,
        "pok": """Nové klávesy: f a j.
Položte prsty na základný rad: ľavá ruka a s d f, pravá ruka j k l ô. Na klávesoch f a j nahmatáte malé výstupky, podľa nich ruky nájdu polohu bez pozerania.
F píše ľavý ukazovák, j pravý ukazovák, medzerník palec.
Pozerajte na text, nie na klávesnicu. Po každom údere vráťte prst na miesto.
Cieľ: 80 úderov za minútu bez chýb.""",
    },
    {
        "name": "02 Základný rad - d k",
        "new": "dk",
        "seed": 2,
        "groups": 75,
        "pok": """Nové klávesy: d a k.
""" + HOME + """D píše ľavý prostredník, k pravý prostredník. Ukazováky zostávajú na f a j.
Neudierajte silno, stačí ľahký a rovnomerný úder. Rytmus je dôležitejší ako rýchlosť.
Cieľ: 80 úderov za minútu.""",
    },
    {
        "name": "03 Základný rad - s l",
        "new": "sl",
        "seed": 3,
        "groups": 75,
        "pok": """Nové klávesy: s a l.
""" + HOME + """S píše ľavý prstenník, l pravý prstenník. Prstenník je slabší prst, preto ho cvičte pomaly a presne.
Zápästia nech sa neopierajú o stôl.
Cieľ: 80 až 90 úderov za minútu.""",
    },
    {
        "name": "04 Základný rad - a ô",
        "new": "aô",
        "seed": 4,
        "groups": 50,
        "words": ["ja", "aj", "ak", "sa", "dal", "dala", "jas", "lak", "sad", "daj",
                  "klas", "klad", "kasa", "sklad", "skala", "skalka", "fajka",
                  "kajak", "lajka", "alfa", "sadla", "kôl"],
        "word_count": 26,
        "pok": """Nové klávesy: a a ô.
A píše ľavý malíček, ô pravý malíček. Na slovenskej klávesnici je ô priamo vedľa l, tam kde má anglická klávesnica bodkočiarku.
Teraz poznáte celý základný rad a prvé slová: ja, aj, sad, klas, skala.
Cieľ: 90 úderov za minútu.""",
    },
    {
        "name": "05 Základný rad - g h",
        "new": "gh",
        "seed": 5,
        "groups": 40,
        "words": ["aha", "hala", "hlas", "hlad", "dlaha", "halda", "gala", "jahôd",
                  "lahôdka", "jahôdka", "hladkal", "hladkala", "hasla"],
        "word_count": 24,
        "pok": """Nové klávesy: g a h.
G píše ľavý ukazovák, h pravý ukazovák: prst sa natiahne o jeden kláves k stredu a hneď sa vráti na f alebo j.
Pri natiahnutí ruka nemení polohu, hýbe sa iba prst.
Cieľ: 90 úderov za minútu.""",
    },
    {
        "name": "06 Slová zo základného radu",
        "seed": 6,
        "text_words": ["ja", "aj", "ak", "sa", "dal", "dala", "jas", "lak", "sad", "daj",
                       "klas", "klad", "kasa", "sklad", "skala", "skalka", "fajka",
                       "kajak", "lajka", "alfa", "sadla", "aha", "hala", "hlas",
                       "hlad", "dlaha", "halda", "jahôd", "lahôdka", "jahôdka",
                       "hladkal", "hladkala", "hasla", "falda", "saka"],
        "pok": """Slová zo základného radu.
Všetky písmená tohto cvičenia ležia na základnom rade: a s d f g h j k l ô. Píšte celé slová plynulo, bez zastavenia medzi písmenami.
Medzerník stláčajte palcom, ostatné prsty pritom zostávajú na základnom rade.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "07 Horný rad - r u",
        "new": "ru",
        "seed": 7,
        "groups": 30,
        "words": ["ruka", "ruku", "kruh", "kruhu", "hrad", "hradu", "druh", "druhu",
                  "dar", "daru", "rad", "rada", "radu", "sud", "kraj", "kraju",
                  "hluk", "hluku", "drak", "draka", "kus", "kusu", "sluha", "harfa",
                  "fujara", "kufra", "surfa", "uhla"],
        "word_count": 26,
        "pok": """Nové klávesy: r a u.
R píše ľavý ukazovák, u pravý ukazovák. Prst sa natiahne šikmo hore a hneď sa vráti na f alebo j.
Ostatné prsty zostávajú na základnom rade, aj keď sa ruka chce zdvihnúť.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "08 Horný rad - e i",
        "new": "ei",
        "seed": 8,
        "groups": 30,
        "words": ["les", "lesa", "lese", "lesk", "kde", "ide", "idea", "ihla", "ihlu",
                  "rieka", "rieku", "diera", "dieru", "sila", "silu", "liek", "lieku",
                  "kraje", "ruke", "hrade", "kefa", "kefu", "hrali", "hriala",
                  "sedel", "sedeli", "dieru"],
        "word_count": 26,
        "pok": """Nové klávesy: e a i.
E píše ľavý prostredník, i pravý prostredník, oba šikmo hore nad d a k.
Teraz už píšete skutočné slová: les, rieka, ihla, sila. Nepozerajte na ruky, písmená hľadajte hmatom.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "09 Horný rad - t z",
        "new": "tz",
        "seed": 9,
        "groups": 30,
        "words": ["tak", "teta", "tetu", "trh", "trhu", "tri", "teraz", "teda",
                  "zajtra", "zase", "zrak", "zraku", "list", "listu", "sestra",
                  "sestru", "stred", "stredu", "trieda", "triedu", "strela",
                  "tiger", "zlatu", "listu", "teraz"],
        "word_count": 26,
        "pok": """Nové klávesy: t a z.
T píše ľavý ukazovák, z pravý ukazovák. Sú to dlhšie natiahnutia k stredu klávesnice, preto píšte pomalšie a presne.
Na klávesnici QWERTY je z dole vľavo a na jeho mieste je y.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "10 Horný rad - w o",
        "new": "wo",
        "seed": 10,
        "groups": 30,
        "words": ["od", "do", "ako", "oko", "okolo", "hora", "horu", "sto", "toto",
                  "kto", "kolo", "kolesa", "olej",
                  "tohto", "roku", "rok", "sokol", "skoro", "dolu",
                  "hore", "doktor"],
        "word_count": 26,
        "pok": """Nové klávesy: w a o.
W píše ľavý prstenník, o pravý prstenník, oba šikmo hore nad s a l.
W sa v slovenčine vyskytuje zriedka, o veľmi často. Po údere vráťte prstenník hneď späť na základný rad.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "11 Horný rad - q p",
        "new": "qp",
        "seed": 11,
        "groups": 30,
        "words": ["po", "pri", "pred", "pes", "pero", "prst", "prsta", "pustil",
                  "potok", "potoka", "papier",
                  "pokoj", "prosil", "pole", "pila", "para", "kapor",
                  "lopata", "pozor"],
        "word_count": 26,
        "pok": """Nové klávesy: q a p.
Q píše ľavý malíček, p pravý malíček. Q sa v slovenských slovách takmer nevyskytuje, p je časté: po, pri, pred, pes.
Malíček sa naťahuje ďalej ako ostatné prsty, ruka pritom zostáva pokojná.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "12 Slová s horným radom",
        "seed": 12,
        "text_words": ["ruka", "kruh", "hrad", "druh", "rieka", "diera", "sila", "liek",
                       "teraz", "zajtra", "sestra", "trieda", "stred", "hora", "sokol",
                       "potok", "papier", "pokoj", "pozor", "dolu", "hore", "okolo",
                       "skoro", "doktor", "jeho", "toto",
                       "kto", "ako", "pred", "pri", "tiger", "list", "slepo",
                       "teplo", "pero", "trieska", "poriadok"],
        "pok": """Slová zo základného a horného radu.
Píšte slová v rytme, písmeno za písmenom rovnako rýchlo. Keď sa pomýlite, nezastavujte sa a pokračujte ďalším písmenom.
Sledujte, ktoré písmená vám robia ťažkosti, a vráťte sa k ich cvičeniu.
Cieľ: 110 úderov za minútu.""",
    },
    {
        "name": "13 Dolný rad - v m",
        "new": "vm",
        "seed": 13,
        "groups": 30,
        "words": ["voda", "vode", "vodu", "mama", "mesto", "more", "most", "mostu",
                  "meter", "vlak", "vlaku", "dom", "domov", "strom", "stromu",
                  "mlieko", "slovo", "slova", "vietor", "mrak", "mraku", "tvar",
                  "ovos", "more", "dvere", "vlas", "meter"],
        "word_count": 26,
        "pok": """Nové klávesy: v a m.
V píše ľavý ukazovák, m pravý ukazovák, oba šikmo dole pod f a j.
Pri dolnom rade sa prst ohne k dlani, zápästie zostáva vo vzduchu.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "14 Dolný rad - b n",
        "new": "bn",
        "seed": 14,
        "groups": 30,
        "words": ["nebo", "noha", "nohu", "okno", "okna", "bola", "bude", "budeme",
                  "obed", "obeda", "doba", "dobre", "kniha", "knihu", "brat", "brata",
                  "sneh", "snehu", "niekto", "nikto", "biela", "bielu", "banka",
                  "jablko", "tanier"],
        "word_count": 26,
        "pok": """Nové klávesy: b a n.
B píše ľavý ukazovák, n pravý ukazovák. Sú to najdlhšie natiahnutia ukazovákov, dole a k stredu.
B patrí ľavej ruke, aj keď leží blízko stredu. Dbajte, aby ho nepísala pravá ruka.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "15 Dolný rad - c čiarka",
        "new": "c,",
        "seed": 15,
        "groups": 25,
        "words": ["noc", "otec", "otca", "cesta", "cestu", "ulica", "ulicu", "cena",
                  "cenu", "cukor", "cukru", "ovocie", "srdce", "koniec",
                  "zajac", "pec", "peci", "tanec", "mesiac", "cvik"],
        "word_count": 24,
        "extra": ["otec, mama a brat",
                  "cesta, ulica, mesto, more, les, potok",
                  "cukor, ovocie, mlieko, voda, obed"],
        "pok": """Nové klávesy: c a čiarka.
C píše ľavý prostredník, čiarku pravý prostredník, oba šikmo dole pod d a k.
Za čiarkou vždy nasleduje medzera, pred ňou nie.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "16 Dolný rad - x bodka",
        "new": "x.",
        "seed": 16,
        "groups": 25,
        "words": ["text", "textu", "index", "luxus", "box",
                  "expert", "boxer", "relax"],
        "word_count": 16,
        "extra": ["mesto. dom. text. expert. les. koniec.",
                  "index. box. relax. luxus. text. koniec."],
        "pok": """Nové klávesy: x a bodka.
X píše ľavý prstenník, bodku pravý prstenník, oba šikmo dole pod s a l.
Bodka ukončuje vetu; za ňou nasleduje medzera. X je v slovenčine zriedkavé: text, luxus, expert.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "17 Dolný rad - y spojovník",
        "new": "y-",
        "seed": 17,
        "groups": 25,
        "words": ["ty", "my", "vy", "syn", "syna", "syr", "syra", "dym", "ryba", "ryby",
                  "byt", "bytu", "mydlo", "jazyk", "jazyky", "kytica", "ruky", "nohy",
                  "stromy", "domy", "vlaky", "tvary"],
        "word_count": 26,
        "extra": ["mesto - more - hory - rieky - lesy - polia",
                  "e-mail, e-maily, e-mailom"],
        "pok": """Nové klávesy: y a spojovník (-).
Y píše ľavý malíček šikmo dole pod a, spojovník pravý malíček vpravo dole. Na klávesnici QWERTY je y hore, na mieste z.
Spojovník píšte bez medzier (e-mail), pomlčku medzi slovami s medzerami.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "18 Slová zo všetkých radov",
        "seed": 18,
        "text_words": ["voda", "mesto", "most", "vlak", "domov", "strom", "mlieko",
                       "slovo", "vietor", "nebo", "okno", "obed", "kniha", "brat",
                       "sneh", "jablko", "tanier", "cesta", "ulica", "ovocie", "srdce",
                       "koniec", "zajac", "mesiac", "text", "luxus", "syn", "jazyk",
                       "kytica", "mydlo", "ryba", "byt", "zima", "leto", "jar", "ruky",
                       "pekne", "teplo", "dobre", "spolu", "potom", "niekedy", "vonku",
                       "pomaly", "rovno", "ticho"],
        "pok": """Slová zo všetkých troch radov.
Teraz poznáte všetky malé písmená bez diakritiky. Píšte plynulo, nehľadajte písmená očami a po každom slove vráťte ruky na základný rad.
Keď máte viac ako 2 % chýb, spomaľte.
Cieľ: 120 úderov za minútu.""",
    },
    {
        "name": "19 Veľké písmená - Shift",
        "seed": 19,
        "also": ".,",
        "text": [
            "Jano Eva Peter Mira Karol Zuzana",
            "Anton Lenka Robert Ivan Helena Martin",
            "Bratislava Trnava Nitra Martin Poprad Brezno",
            "Tatry Dunaj Hron Morava Orava Nitra",
            "Fero ide do mesta. Eva pije vodu. Peter spal.",
            "Zuzana a Karol boli spolu na obede.",
            "Anton sedel pri okne. Lenka varila obed.",
            "Dunaj tiekol pomaly.",
            "Robert ide do Nitry. Helena ide do Trnavy.",
            "Martin a Ivan boli v Poprade.",
            "Mira a Jano boli pri Hrone.",
        ],
        "pok": """Veľké písmená.
Veľké písmeno píšte so Shiftom opačnej ruky: písmeno ľavej ruky s pravým Shiftom, písmeno pravej ruky s ľavým Shiftom. Shift stlačte malíčkom, potom písmeno, a Shift pustite až po ňom.
Meno a začiatok vety píšeme veľkým písmenom.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "20 Krátke vety",
        "seed": 20,
        "also": ".,?",
        "text": [
            "Otec ide do mesta. Mama priniesla chlieb a mlieko.",
            "Dnes je pekne a teplo. Sestra pije vodu.",
            "Pes spal pod stolom. Na stole bola kniha.",
            "Ideme spolu do lesa. Vonku je zima.",
            "Kde bolo, tam bolo. Kto to bol?",
            "Otvor okno. Zajtra pôjdeme k babke.",
            "Mlieko je v pivnici. Pri dome rastie lipa.",
            "Auto je pred domom. Vlak zastavil pri moste.",
            "Teta upiekla chlieb. Deti sa hrali na dvore.",
            "Slnko svieti. Na nebi nebol ani mrak.",
            "V rieke plavali ryby. Dedko sedel pri peci.",
            "V zime sneh nepadol. Sestra rada spieva.",
            "Otec pracuje na poli. Kedy bude jar?",
        ],
        "pok": """Krátke vety.
Vety sa začínajú veľkým písmenom a končia bodkou alebo otáznikom. Otáznik je Shift s čiarkou: čiarku píše pravý prostredník, Shift ľavý malíček.
Po bodke píšte medzeru a veľké písmeno bez zaváhania.
Cieľ: 110 úderov za minútu.""",
    },
    {
        "name": "21 Číselný rad - ľ š",
        "new": "ľš",
        "seed": 21,
        "groups": 26,
        "words": ["ľad", "ľadu", "ľudia", "ľahko", "veľa", "veľmi", "košeľa", "kašeľ",
                  "ľalia", "šaty", "škola", "školu", "šiška", "šum", "šumu", "šunka",
                  "šport", "šepot", "pošta", "poštu", "vešiak", "šošovica", "široko",
                  "ľahol", "ľahla", "šiel", "šla"],
        "word_count": 26,
        "pok": """Nové klávesy: ľ a š.
Na slovenskej klávesnici sú písmená s diakritikou v hornom číselnom rade. Ľ je na klávese 2 a píše ho ľavý prstenník, š je na klávese 3 a píše ho ľavý prostredník.
Prst sa natiahne o dva rady vyššie, dlaň zostáva nad základným radom.
Cieľ: 90 úderov za minútu.""",
    },
    {
        "name": "22 Číselný rad - č ť ž",
        "new": "čťž",
        "seed": 22,
        "groups": 20,
        "words": ["čas", "času", "čaj", "čaju", "človek", "večer", "čierne", "mačka",
                  "mačku", "pečie", "čučoriedka", "ťažko", "ťahal", "ťahala", "žena",
                  "ženu", "žaba", "život", "muž", "že", "až", "už", "ešte", "nože",
                  "žiak", "žiaci", "tešiť", "robiť", "piť", "žehlička", "večera"],
        "word_count": 28,
        "pok": """Nové klávesy: č, ť a ž.
Č je na klávese 4 a ť na klávese 5, obe píše ľavý ukazovák. Ž je na klávese 6 a píše ho pravý ukazovák.
Ť na konci slova (piť, robiť) píšte rovnako pokojne ako ostatné písmená.
Cieľ: 90 úderov za minútu.""",
    },
    {
        "name": "23 Číselný rad - ý á í é",
        "new": "ýáíé",
        "seed": 23,
        "groups": 20,
        "words": ["dobrý", "pekný", "nový", "starý", "ktorý", "áno", "máme", "máte",
                  "krásny", "ráno", "tráva", "mám", "víno", "písať", "ísť", "tí",
                  "biely", "dobré", "pekné", "milé", "vrátiť", "všetky", "rýchlo",
                  "sýkorka", "vták", "líška", "dievča", "kvety", "mesiace"],
        "word_count": 28,
        "pok": """Nové klávesy: ý, á, í a é.
Ý je na klávese 7 (pravý ukazovák), á na 8 (pravý prostredník), í na 9 (pravý prstenník), é na 0 (pravý malíček).
Tieto dlhé samohlásky majú vlastné klávesy, preto ich píšte jedným úderom, bez mŕtveho klávesu.
Cieľ: 90 úderov za minútu.""",
    },
    {
        "name": "24 Dĺžeň - ú ó ĺ ŕ",
        "new": "úóĺŕ",
        "also": ".,",
        "seed": 24,
        "groups": 16,
        "words": ["úloha", "úlohu", "úsmev", "dúha", "súd", "ústa", "lúka", "kúpiť",
                  "gól", "móda", "tón", "balón", "telefón", "dĺžka", "stĺp", "žĺtok",
                  "hĺbka", "vĺčik", "vŕba", "kŕmiť", "vŕšok", "vŕtať", "kĺb"],
        "word_count": 22,
        "extra": ["Úloha je ľahká. Áno, prídem. Írsko je ostrov.",
                  "Úsmev pomáha. Ó, aký krásny večer."],
        "pok": """Dĺžeň: ú, ó, ĺ, ŕ a veľké Á É Í Ó Ú Ý.
Ú má vlastný kláves vpravo od p (pravý malíček). Ostatné píšete mŕtvym klávesom ´ vľavo od Backspace (na klávesnici ´ň vpravo od ú): stlačte ´ pravým malíčkom, pustite ho a potom stlačte písmeno. Pre veľké písmeno držte pri písmene Shift.
Cieľ: 90 úderov za minútu.""",
    },
    {
        "name": "25 Mäkčeň - ň ď a veľké písmená",
        "new": "ňď",
        "also": ".,",
        "seed": 25,
        "groups": 16,
        "words": ["deň", "kôň", "dlaň", "báseň", "kuchyňa", "ňou", "ňom", "jeseň",
                  "ďakujem", "ďaleko", "loď", "hneď", "keď", "žaluď", "ďateľ", "meď"],
        "word_count": 22,
        "extra": ["Ďakujem, Ľubica. Šimon a Štefan idú do Žiliny.",
                  "Čas letí. Ťava má hrby. Ďalší deň. Ľudia čakajú.",
                  "Čaj je hotový. Žena číta knihu."],
        "pok": """Mäkčeň: ň, ď a veľké Ľ Š Č Ť Ž Ď Ň.
Ň má vlastný kláves vpravo od § pri Enteri (pravý malíček). Ď a veľké písmená s mäkčeňom píšete mŕtvym klávesom ˇ: Shift a ´, pustiť, potom písmeno, pri veľkom so Shiftom.
Na klávesoch číselného radu dá Shift číslicu, nie veľké písmeno.
Cieľ: 90 úderov za minútu.""",
    },
    {
        "name": "26 Písmená ä a ô",
        "new": "äô",
        "also": ".,?",
        "seed": 26,
        "groups": 16,
        "words": ["mäso", "mäsa", "päť", "mäkký", "pamäť", "deväť", "žriebä", "mäta",
                  "väčší", "pätka", "môj", "stôl", "vôňa", "dôvod",
                  "pôjdem", "pôda", "môže", "kôň", "hôrka", "lôžko", "dôležitý", "vôbec"],
        "word_count": 26,
        "extra": ["Môj kôň má päť rokov. Mäso je mäkké.",
                  "V záhrade rastie mäta a jej vôňa je všade."],
        "pok": """Písmená ä a ô.
Ä má vlastný kláves vpravo od ú (na klávesnici ´ň vľavo od Backspace), ô vpravo od l. Obe píše pravý malíček.
Ä sa v slovenčine píše len po perných spoluhláskach: mäso, päť, väčší, pamäť. Ô je dvojhláska, ako v slovách môj, kôň, stôl.
Cieľ: 100 úderov za minútu.""",
    },
    {
        "name": "27 Číslice",
        "seed": 27,
        "also": "0123456789.,:-?",
        "text": [
            "1 2 3 4 5 6 7 8 9 0 10 20 30 40 50 60 70 80 90 100",
            "12 34 56 78 90 11 22 33 44 55 66 77 88 99 101 202",
            "Mám 3 sestry a 2 bratov. Vlak ide o 7:45 z 2. koľaje.",
            "V roku 1993 vznikla Slovenská republika.",
            "Rok má 12 mesiacov, 52 týždňov a 365 dní.",
            "Gerlachovský štít má výšku 2 655 metrov.",
            "Dunaj meria 2 850 kilometrov. Obchod je otvorený od 8:00 do 18:00.",
            "Telefón: 02 123 456 78. Izba číslo 15 je na 3. poschodí.",
            "Kniha stojí 12,50 eura. V triede je 24 žiakov a 1 učiteľka.",
        ],
        "pok": """Číslice.
Na slovenskej klávesnici píšete číslice so Shiftom: Shift a kláves číselného radu. Ľavou rukou 1 až 5 s pravým Shiftom, pravou rukou 6 až 0 s ľavým Shiftom.
Číslice 1 píše ľavý malíček, 2 prstenník, 3 prostredník, 4 a 5 ukazovák; 6 a 7 pravý ukazovák, 8 prostredník, 9 prstenník, 0 malíček.
Cieľ: 80 úderov za minútu.""",
    },
    {
        "name": "28 Interpunkcia",
        "seed": 28,
        "also": "0123456789.,;:?!-\"'()/%+=_§",
        "text": [
            "Prídeš zajtra? Neviem, možno. Príď určite! Dobre; prídem.",
            "Na nákup: chlieb, maslo, mlieko, syr a jablká.",
            "Povedal: \"Počkaj na mňa pri bráne.\" A ona počkala.",
            "Slovo 'ahoj' poznajú aj deti (aj tie najmenšie).",
            "Zľava 20 % platí do piatka; potom je cena plná.",
            "Trasa Bratislava - Žilina - Košice meria asi 400 km.",
            "Výpočet: 5 + 3 = 8, 10 - 4 = 6, 12/3 = 4.",
            "Súbor sa volá moj_list_2024.txt a je v priečinku /domov/jana.",
            "Podľa § 5 ods. 2 má nájomca právo na výpoveď.",
            "Pozor! Cesta je zľadovatená; jazdite pomaly.",
        ],
        "pok": """Interpunkcia.
Bodka a čiarka majú vlastné klávesy, dvojbodka a otáznik sú na nich so Shiftom. Bodkočiarka je vľavo od 1, výkričník je Shift s §, úvodzovky Shift s ô, zátvorky Shift s ä a ň, lomka Shift s ú, percento Shift s =, podčiarkovník Shift so spojovníkom, plus je na klávese 1.
Cieľ: 80 úderov za minútu.""",
    },
    {
        "name": "29 Symboly s AltGr",
        "seed": 29,
        "also": "0123456789.,;:?!-\"'()/%+=_§@€#&[]{}\\|<>*",
        "text": [
            "@ @ @ € € € # # # & & & [ ] [ ] { } { } \\ \\ | | < > < > * *",
            "Napíšte mi na adresu jana.novakova@posta.sk alebo peter@firma.sk.",
            "Lístok stojí 12 €, permanentka 45 €, rodinné vstupné 30 €.",
            "Firma Kováč & syn predáva náradie. Objednávka #1254 je vybavená.",
            "V zozname [jablká, hrušky] chýbajú slivky; {a, b, c} je množina.",
            "Cesta k súboru: C:\\Dokumenty\\Cvičenia\\list.txt",
            "Príkaz ls | sort zoradí mená súborov.",
            "Platí 3 < 5 a 9 > 7; súčin je 4 * 6 = 24.",
        ],
        "pok": """Symboly s pravým Altom (AltGr).
Pravý Alt držte palcom pravej ruky a kláves stlačte ako obvykle: @ je AltGr+v, € AltGr+e, # AltGr+x, & AltGr+c, [ a ] AltGr+f a g, { a } AltGr+b a n, \\ AltGr+q, | AltGr+w (oba aj na klávese vľavo od Y), < a > AltGr+čiarka a bodka, * AltGr+spojovník.
Cieľ: 60 až 80 úderov za minútu.""",
    },
]


def _words_text(lesson):
    """A word lesson: its words in a fixed order, twice, and a line of pairs."""
    import random
    rng = random.Random(lesson["seed"])
    words = lesson["text_words"]
    order = words[:] + words[:]
    rng.shuffle(order)
    lines, line = [], ""
    for w in order:
        if line and len(line) + 1 + len(w) > 62:
            lines.append(line)
            line = w
        else:
            line = w if not line else line + " " + w
    lines.append(line)
    return lines


for _lesson in COURSE:
    if "text_words" in _lesson:
        _lesson["words"] = _lesson["text_words"]
        _lesson["text"] = _words_text(_lesson)
