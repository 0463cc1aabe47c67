/*
 * Shows the result of an exercise on tabbed pages and has the totals saved when the window closes.
 * The constructor builds the widgets and models; each showing by the program then runs FormShow,
 * which loads the totals and fills the figures and both tables, and each way out goes through done
 * and FormClose. The tables hold rows made at the last fill, so a new view, filter or reset needs
 * another fill, while the cells' paint follows the settings at every drawing. The radio buttons
 * are the only record of the chosen view and filter, so code that changes them must do so before
 * it fills.
 */
#include "evaluation/evaluation_window.h"

#include "evaluation/cell_paint_delegate.h"
#include "evaluation/drills.h"
#include "evaluation/evaluation_session.h"
#include "evaluation/problem_rules.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "ui/accessible_role.h"
#include "ui/current_cell.h"
#include "ui/fonts.h"
#include "ui/handler_guard.h"
#include "ui/qt_colour.h"
#include "ui/qt_text.h"
#include "ui/read_only_text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The page owns the button at first; layTablePage then moves it into a group box, whose layout
// takes it over.
QRadioButton* radio(QWidget* parent, const char* name, const char* text) {
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(name);
    return button;
}

QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    // Enter on a button the learner moved to presses it, as in every
    // dialog; elsewhere it presses OK.
    b->setAutoDefault(true);
    return b;
}

// "Vynuluj" comes and goes with the overall view; the page around it stays put.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Changes one role of the field's own palette and sets it back. The colour stays on the field from
// one showing to the next, so a figure that was red gets its plain colour again only by a call
// with black.
void setTextColour(QLineEdit* field, Rgb colour) {
    QPalette palette = field->palette();
    // Black is a figure's plain colour: the text colour of the fields around
    // it, which a dark desktop theme makes light on its dark fields.
    const QColor text =
        colour == colours::Black ? field->parentWidget()->palette().color(QPalette::Text) : toQColor(colour);
    palette.setColor(QPalette::Text, text);
    field->setPalette(palette);
}

} // namespace

TForm3::TForm3(ExerciseModel& exercise, Totals& totals, std::filesystem::path exerciseDir,
               const PracticeSettings& settings, QWidget* parent)
    : QDialog(parent), exercise_(exercise), totals_(totals), exerciseDir_(std::move(exerciseDir)),
      settings_(settings), random_(DrillRandom::fromClock()) {
    setObjectName("Form3");
    setWindowTitle(QStringLiteral("Vyhodnotenie"));
    setModal(true);
    setFont(windowFont());
    resize(660, 460);

    // Both models are made before the pages, because makeTable hands them to the views at once.
    // The paint rule asks settings_ each time a cell is drawn, so a changed limit recolours the
    // cells without a new fill.
    charModel_ = new CharTableModel(
        charTableHeader(),
        [this](const CharRow& row, int column) {
            return charCellPaint(row, column, settings_.ErrorPercent(), settings_.StrokesPerMinute());
        },
        this);
    wordModel_ = new WordTableModel(
        wordTableHeader(),
        [this](const WordRow& row, int column) {
            return wordCellPaint(row, column, settings_.ErrorPercent());
        },
        this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // The order here fixes the page indexes used elsewhere: 0 to 3 for the builders below, 2 to 4
    // in the currentChanged handler, and 4 for the holder in TabSheet5Show. Moving a page means
    // changing all of these.
    const char* pages[] = {"Slovné hodnotenie", "Štatistika", "Hodnotenie úderov", "Problémové slová"};
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addTab(page, QString::fromUtf8(pages[i]));
    }
    buildStatementPage(PageControl1->widget(0));
    buildStatisticsPage(PageControl1->widget(1));
    buildCharTablePage(PageControl1->widget(2));
    buildWordTablePage(PageControl1->widget(3));
    // The history's page costs nothing until it is first looked at.
    auto* progressHolder = new QWidget;
    // This layout belongs to the holder and stays empty until TabSheet5Show puts the progress page
    // into it.
    new QVBoxLayout(progressHolder);
    progressHolder->layout()->setContentsMargins(0, 0, 0, 0);
    PageControl1->addTab(progressHolder, QStringLiteral("Pokrok"));
    // A screen reader names the page the focus lands on as its tab.
    for (int i = 0; i < PageControl1->count(); ++i) {
        // Runs after the last addTab, so the progress holder gets its role and name as well.
        setAccessibleRole(*PageControl1->widget(i), QAccessible::Grouping);
        PageControl1->widget(i)->setAccessibleName(PageControl1->tabText(i));
    }
    // The stack is an inner part of QTabWidget with no accessor of its own, so it is looked up by
    // type and the result is tested before use.
    if (auto* stack = PageControl1->findChild<QStackedWidget*>())
        stack->setAccessibleName(QStringLiteral("Stránky vyhodnotenia"));
    // Pages 0 and 1 are filled by FormShow and need nothing here; the other three are set up again
    // each time they come forward.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2)
            TabSheet3Show();
        else if (index == 3)
            TabSheet4Show();
        else if (index == 4)
            TabSheet5Show();
    });

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button1->setFixedSize(92, 31);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);
}

void TForm3::buildStatementPage(QWidget* page) {
    Memo1 = new QPlainTextEdit(page);
    Memo1->setObjectName("Memo1");
    // Named for a screen reader as its page is.
    Memo1->setAccessibleName(QStringLiteral("Slovné hodnotenie"));
    // This has to come before the interaction flags are set below: setReadOnly sets flags of its
    // own and would replace them.
    Memo1->setReadOnly(true);
    refuseComposedText(Memo1);
    // With an insertion point, to see that it has the keys and to go through
    // the verdict line by line.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QFont memoFont = Memo1->font();
    memoFont.setPixelSize(17);
    Memo1->setFont(memoFont);
    Button3 = button(page, "Button3", "Precvičiť problémové písmená");
    Button4 = button(page, "Button4", "Precvičiť problémové slová");
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
}

void TForm3::buildStatisticsPage(QWidget* page) {
    // `edit` is the field's number, not its place on the page. The same number is the index into
    // Edit and the end of the object name, and showFigures and setStartFigures find the field by
    // it. A line may move to another group, but its number must go with it: the "Teraz:" of the
    // first group is 11, where showFigures writes the speed.
    struct Line {
        const char* label;
        int edit;
        const char* unit;
    };
    struct Group {
        const char* name;
        const char* caption;
        Line lines[3];
    };
    // Each number from 1 to 12 must occur exactly once, because showFigures writes to all twelve
    // fields without testing the pointers. Edit[0] gets no field here.
    const Group groups[] = {
        {"GroupBox1",
         " Údery ",
         {{"Limit:", 10, "znakov/min"}, {"Teraz:", 11, "znakov/min"}, {"Zmeškaných:", 12, ""}}},
        {"GroupBox2", " Chybovosť ", {{"Limit:", 7, "%"}, {"Teraz:", 8, "%"}, {"Počet chýb:", 9, ""}}},
        {"GroupBox3",
         " Časové údaje ",
         {{"Zostávajúci čas:", 1, "%"}, {"Celkovo:", 2, "s"}, {"Teraz:", 3, "s"}}},
        {"GroupBox4", " Písmená ", {{"Opísané písmená:", 4, "%"}, {"Celkovo:", 5, ""}, {"Teraz:", 6, ""}}},
    };
    auto* layout = new QGridLayout(page);
    layout->setSpacing(12);
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(QString::fromUtf8(groups[g].caption), page);
        box->setObjectName(groups[g].name);
        auto* grid = new QGridLayout(box);
        // Column 3 holds nothing and takes the spare width, as row 3 below takes the spare height,
        // so the lines stay together in the top left corner of the box.
        grid->setColumnStretch(3, 1);
        grid->setVerticalSpacing(10);
        for (int l = 0; l < 3; ++l) {
            const Line& line = groups[g].lines[l];
            auto* field = new QLineEdit(box);
            field->setObjectName(QStringLiteral("Edit%1").arg(line.edit));
            field->setReadOnly(true);
            field->setFixedWidth(60);
            Edit[static_cast<std::size_t>(line.edit)] = field;
            auto* label = new QLabel(QString::fromUtf8(line.label), box);
            // The buddy ties the label to its field, which lets a screen reader name the field by
            // it.
            label->setBuddy(field);
            grid->addWidget(label, l, 0);
            grid->addWidget(field, l, 1);
            grid->addWidget(new QLabel(QString::fromUtf8(line.unit), box), l, 2);
        }
        grid->setRowStretch(3, 1);
        // Two boxes to a row: groups 0 and 1 go to the top row, 2 and 3 to the bottom one.
        layout->addWidget(box, g / 2, g % 2);
    }
    // Comes after the loop, since it writes into five of the fields just made.
    setStartFigures(start_);
}

// Builds what the two tables share. The widths are in column order and should be as many as the
// model's columns: a missing one leaves its column at the header's default width.
QTableView* TForm3::makeTable(QWidget* page, const char* name, QAbstractItemModel* model,
                              std::initializer_list<int> widths) {
    auto* view = new QTableView(page);
    view->setObjectName(name);
    const QFont font = fontOf(QStringLiteral("Arial"), 15, true);
    view->setFont(font);
    view->setModel(model);
    // A view does not take ownership of its delegate; the parent given here is what deletes it.
    view->setItemDelegate(new CellPaintDelegate(view));
    keepACurrentCell(*view);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table as it leaves every other control, and Ctrl+Tab
    // reaches the pages, instead of moving from cell to cell.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows, so no row has to be measured, however long the list. The
    // delegate starts the text 2 pixels down, which leaves 4 of the 6 extra pixels below it.
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    QHeaderView* header = view->horizontalHeader();
    header->setFont(font);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The design widths, widened where the header text would be cut: the
    // Liberation fonts that stand in for Arial here are a little wider.
    int column = 0;
    for (int width : widths) {
        // The header has sections only because setModel ran above. A design width of 58 under a
        // header that asks for 70 becomes 70, while 162 stays 162.
        header->resizeSection(column, std::max(width, header->sectionSizeHint(column)));
        ++column;
    }
    return view;
}

void TForm3::buildCharTablePage(QWidget* page) {
    StringGrid1 = makeTable(page, "StringGrid1", charModel_, {58, 162, 65, 68, 81, 56});
    StringGrid1->setAccessibleName(QStringLiteral("Hodnotenie úderov"));
    RadioButton1 = radio(page, "RadioButton1", "Toto cvičenie");
    RadioButton2 = radio(page, "RadioButton2", "Celkové hodnotenie");
    RadioButton5 = radio(page, "RadioButton5", "Všetky znaky");
    RadioButton6 = radio(page, "RadioButton6", "Chybné znaky");
    RadioButton7 = radio(page, "RadioButton7", "Pomalé znaky");
    RadioButton8 = radio(page, "RadioButton8", "Nerovnomerné znaky");
    Button2 = button(page, "Button2", "Vynuluj");
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    // The first button of each list is the one that starts checked, so the order matters: this
    // exercise before the overall view, all characters before the filters. A choice by the user
    // passes true and so moves the focus into the table.
    layTablePage(page, StringGrid1, {RadioButton1, RadioButton2},
                 {RadioButton5, RadioButton6, RadioButton7, RadioButton8}, Button2,
                 [this] { fillCharTable(true); });
}

void TForm3::buildWordTablePage(QWidget* page) {
    StringGrid2 = makeTable(page, "StringGrid2", wordModel_, {187, 72, 67, 67, 99});
    StringGrid2->setAccessibleName(QStringLiteral("Problémové slová"));
    RadioButton3 = radio(page, "RadioButton3", "Toto cvičenie");
    RadioButton4 = radio(page, "RadioButton4", "Celkové hodnotenie");
    RadioButton9 = radio(page, "RadioButton9", "Všetky slová");
    RadioButton11 = radio(page, "RadioButton11", "Slová s chybami");
    RadioButton12 = radio(page, "RadioButton12", "Nerovnomerné slová");
    Button6 = button(page, "Button6", "Vynuluj");
    connect(Button6, &QPushButton::clicked, this, &TForm3::Button6Click);
    layTablePage(page, StringGrid2, {RadioButton3, RadioButton4},
                 {RadioButton9, RadioButton11, RadioButton12}, Button6, [this] { fillWordTable(true); });
}

// Both table pages: the table over the view choice, the filter choice and
// "Vynuluj", which keeps its place while hidden; the first view and the first
// filter start chosen, and choosing either rebuilds the table.
void TForm3::layTablePage(QWidget* page, QTableView* table, std::initializer_list<QRadioButton*> views,
                          std::initializer_list<QRadioButton*> filters, QPushButton* reset,
                          std::function<void()> fill) {
    (*views.begin())->setChecked(true);
    (*filters.begin())->setChecked(true);
    reset->setVisible(false);
    keepPlaceWhenHidden(reset);

    auto* viewBox = new QGroupBox(page);
    auto* viewLayout = new QVBoxLayout(viewBox);
    auto* viewGroup = new QButtonGroup(viewBox);
    // The button group makes the choices exclude one another and brings their clicks together in
    // one signal.
    for (QRadioButton* b : views) {
        viewLayout->addWidget(b);
        viewGroup->addButton(b);
    }
    auto* filterBox = new QGroupBox(page);
    auto* filterLayout = new QGridLayout(filterBox);
    auto* filterGroup = new QButtonGroup(filterBox);
    int i = 0;
    for (QRadioButton* b : filters) {
        // Fills the grid downwards, two to a column: buttons 0 and 1 go into the first column, 2
        // and 3 into the second.
        filterLayout->addWidget(b, i % 2, i / 2);
        filterGroup->addButton(b);
        ++i;
    }
    // buttonClicked comes from the user's clicks and not from setChecked. FormShow and the
    // TabSheet handlers can therefore set the buttons freely, but must fill the table themselves
    // afterwards.
    const auto choose = [this, fill = std::move(fill)] { runHandler(this, fill); };
    connect(viewGroup, &QButtonGroup::buttonClicked, this, choose);
    connect(filterGroup, &QButtonGroup::buttonClicked, this, choose);

    auto* controls = new QHBoxLayout;
    controls->addWidget(viewBox);
    controls->addWidget(filterBox);
    controls->addStretch();
    controls->addWidget(reset, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(table, 1);
    layout->addLayout(controls);
}

void TForm3::setStartFigures(const StartFigures& figures) {
    // Kept as well as shown, because FormShow passes them to computeFigures at each showing.
    start_ = figures;
    Edit[10]->setText(toQt(start_.Edit10));
    Edit[2]->setText(toQt(start_.Edit2));
    Edit[1]->setText(toQt(start_.Edit1));
    Edit[7]->setText(toQt(start_.Edit7));
    Edit[5]->setText(toQt(start_.Edit5));
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Running FormShow for it would load the totals again in the middle of a showing,
    // and a reset made in this window would be lost.
    if (!event->spontaneous())
        runHandler(this, [this] { FormShow(); });
}

void TForm3::FormShow() {
    // Lets FormClose do its work once for this showing. It is set before the load, so the closing
    // part still runs when a later step here throws.
    shown_ = true;
    PageControl1->setCurrentIndex(0);
    Memo1->clear();
    // While the exercise can still be typed, the overall views stay disabled on both table pages,
    // and with them "Vynuluj", which shows only in those views.
    const bool exerciseOver = !exercise_.TypingEnabled;
    RadioButton2->setEnabled(exerciseOver);
    RadioButton4->setEnabled(exerciseOver);
    loadTotalsForShowing(totals_, exercise_, exerciseDir_);
    showFigures(computeFigures(exercise_, start_));
    // The views go back to this exercise before the fills, which read the buttons; otherwise an
    // overall view left from the last showing would be filled in. The filters are not touched
    // here: TabSheet3Show and TabSheet4Show reset them when their page comes forward.
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    // False keeps the focus out of the tables, which lie on pages that are not in front.
    fillCharTable(false);
    fillWordTable(false);
    // Every showing starts on the verdict, which a screen reader then reads;
    // the window would otherwise give the focus back to the button that last
    // had it, and a key still typed after the end would press "Precvičiť".
    Memo1->setFocus();
    // Comes last, so the message appears over a window that is already filled.
    if (const std::string notice = totals_.loadNotice(exerciseDir_); !notice.empty())
        showError(this, QString::fromUtf8(notice));
}

void TForm3::showFigures(const EvaluationFigures& figures) {
    struct Shown {
        std::size_t edit;
        FigureField EvaluationFigures::*figure;
    };
    // Each row ties a field number to a member of EvaluationFigures, so a new figure needs a row
    // here and a line in buildStatisticsPage. The row for 8, for example, makes the loop write
    // figures.errorPercent into Edit8.
    static constexpr Shown fields[] = {
        {.edit = 1, .figure = &EvaluationFigures::timeLeftPercent},
        {.edit = 2, .figure = &EvaluationFigures::secondsAllowed},
        {.edit = 3, .figure = &EvaluationFigures::secondsLeft},
        {.edit = 4, .figure = &EvaluationFigures::typedPercent},
        {.edit = 5, .figure = &EvaluationFigures::exerciseChars},
        {.edit = 6, .figure = &EvaluationFigures::typedChars},
        {.edit = 7, .figure = &EvaluationFigures::errorPercentLimit},
        {.edit = 8, .figure = &EvaluationFigures::errorPercent},
        {.edit = 9, .figure = &EvaluationFigures::errors},
        {.edit = 10, .figure = &EvaluationFigures::strokesPerMinuteLimit},
        {.edit = 11, .figure = &EvaluationFigures::speed},
        {.edit = 12, .figure = &EvaluationFigures::slowKeystrokes},
    };
    for (const Shown& shown : fields) {
        const FigureField& field = figures.*shown.figure;
        Edit[shown.edit]->setText(toQt(field.text));
        // A figure without a colour leaves the field as the last showing coloured it.
        if (field.colour)
            setTextColour(Edit[shown.edit], *field.colour);
    }
    // The verdict's lines are read as UTF-8, while the figures' texts go through toQt.
    QStringList lines;
    for (const std::string& line : figures.verdict)
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join('\n'));
}

// RadioButton5 is not asked: whenever none of the other three is checked, the answer is All.
CharFilter TForm3::charFilter() const {
    if (RadioButton6->isChecked())
        return CharFilter::Faulty;
    if (RadioButton7->isChecked())
        return CharFilter::Slow;
    if (RadioButton8->isChecked())
        return CharFilter::Uneven;
    return CharFilter::All;
}

WordFilter TForm3::wordFilter() const {
    if (RadioButton11->isChecked())
        return WordFilter::Faulty;
    if (RadioButton12->isChecked())
        return WordFilter::Uneven;
    return WordFilter::All;
}

// The table shows mean delays with the separator of the user's number format;
// one the code page lacks falls back to the point.
char TForm3::decimalSeparator() const {
    // QLocale gives the separator as a string. Its size is tested first because at(0) needs a
    // character to be there and the table's text takes a single byte. With a comma, 347
    // milliseconds show as "0,347".
    const QString point = QLocale().decimalPoint();
    const std::optional<char> byte = point.size() == 1 ? cp1250Char(point.at(0).unicode()) : std::nullopt;
    return byte.value_or('.');
}

void TForm3::fillCharTable(bool focusTable) {
    const bool overall = RadioButton2->isChecked();
    // The filter and the limits decide here which rows are listed, and that list stays until the
    // next fill. The paint is worked out again at each drawing, so after a change of limits a
    // listed row can lose its colour and still stand in the table.
    const CharStats stats = overall ? totalCharStats(totals_) : exerciseCharStats(exercise_);
    charModel_->setRows(FillCharTable(stats, charFilter(), settings_.ErrorPercent(),
                                      settings_.StrokesPerMinute(), decimalSeparator()));
    // A table filled anew starts at its first row, wherever the last was scrolled.
    StringGrid1->scrollToTop();
    // The reset concerns the totals, so it is offered only while they are the ones shown.
    Button2->setVisible(overall);
    if (focusTable)
        StringGrid1->setFocus();
}

void TForm3::fillWordTable(bool focusTable) {
    const bool overall = RadioButton4->isChecked();
    // Works as fillCharTable does, but without the stroke limit and the separator: there is no
    // filter for slow words.
    wordModel_->setRows(FillWordTable(overall ? totals_.TotalWordList() : exercise_.WordList, wordFilter(),
                                      settings_.ErrorPercent()));
    StringGrid2->scrollToTop();
    Button6->setVisible(overall);
    if (focusTable)
        StringGrid2->setFocus();
}

void TForm3::TabSheet3Show() {
    runHandler(this, [this] {
        // Each visit to the page starts afresh with all characters of this exercise, even if the
        // user left it on the overall view. Both buttons are set before the fill because it reads
        // them.
        RadioButton5->setChecked(true);
        RadioButton1->setChecked(true);
        fillCharTable(true);
    });
}

void TForm3::TabSheet4Show() {
    runHandler(this, [this] {
        RadioButton9->setChecked(true);
        RadioButton3->setChecked(true);
        fillWordTable(true);
    });
}

void TForm3::TabSheet5Show() {
    runHandler(this, [this] {
        // Without a store there is nothing to show, and the page stays empty.
        if (!progressSource_.store)
            return;
        QWidget* holder = PageControl1->widget(4);
        // Made at the first visit and kept in the holder afterwards; the reload below runs at
        // every visit, the first included, so the page shows the store as it is now.
        if (!progressPage_) {
            progressPage_ = new ProgressPage(progressSource_);
            holder->layout()->addWidget(progressPage_);
        }
        progressPage_->reload();
        // The page came forward empty, made as it is first looked at: the
        // keys went to the empty page, where they show nowhere.
        if (holder->hasFocus())
            progressPage_->takeFocus();
    });
}

void TForm3::Button2Click() {
    runHandler(this, [this] {
        totals_.ResetCharTotals(exercise_);
        // The model still holds the rows made before the reset, so the table has to be filled
        // again. The button is visible only in the overall view, which is therefore the view that
        // gets refilled.
        fillCharTable(true);
    });
}

void TForm3::Button6Click() {
    runHandler(this, [this] {
        totals_.ResetWordTotals(exercise_);
        fillWordTable(true);
    });
}

void TForm3::Button3Click() {
    runHandler(this, [this] {
        // The drills come from the overall totals, whichever view or filter the tables show.
        // random_ goes on from where the last drill left it, so a second press draws a different
        // text from the same figures.
        const DrillOutcome outcome = writeCharDrills(totals_, exerciseDir_, settings_.ErrorPercent(),
                                                     settings_.StrokesPerMinute(), random_);
        showDrillsDone(CharDrillsMessage, drillFailureMessage(outcome));
    });
}

void TForm3::Button4Click() {
    runHandler(this, [this] {
        const DrillOutcome outcome =
            writeWordDrills(totals_, exerciseDir_, settings_.ErrorPercent(), random_);
        showDrillsDone(WordDrillsMessage, drillFailureMessage(outcome));
    });
}

// The message is the same whatever was written; a drill that could not be
// written is told afterwards, and the list is read again in any case. A
// file's name is not broken after its "!" at the end of a line (an invisible
// word joiner holds them together).
void TForm3::showDrillsDone(const char* message, const std::string& failures) {
    const auto keepNamesWhole = [](QString text) {
        // The quote form matches the names in the fixed messages, such as "!chybnéz.txt" in its
        // quotes; the slash form below matches a name at the end of a path in the failure text.
        text.replace(QStringLiteral("\"!"), QStringLiteral("\"!\u2060"));
        text.replace(QStringLiteral("/!"), QStringLiteral("/!\u2060"));
        return text;
    };
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Klepotnik"),
                    keepNamesWhole(QString::fromUtf8(message)), QMessageBox::Ok, this);
    box.exec();
    if (!failures.empty())
        showError(this, keepNamesWhole(QString::fromStdString(failures)));
    // Called after the messages have been closed. The callback is optional, and calling an empty
    // std::function would throw.
    if (exerciseListChanged_)
        exerciseListChanged_();
}

void TForm3::Button1Click() {
    // Runs before accept, and so before the totals are saved, since accept leads to done.
    if (repaintMainWindow_)
        repaintMainWindow_();
    accept();
}

// QDialog brings accept, reject, the Escape key and the window's close button here, so the save
// runs for all of them. FormClose comes first, while the window is still open to carry its
// questions.
void TForm3::done(int result) {
    FormClose();
    QDialog::done(result);
}

// A save that fails is told before the window goes, with the offer to try
// again: the totals in memory are lost at the next showing, which reloads
// them from the files.
void TForm3::FormClose() {
    // A dialog that has not been shown since the last closing has nothing to save.
    if (!shown_)
        return;
    // Cleared before the save, whose message boxes run an event loop of their own: another call of
    // done during them finds the flag down and does not save a second time.
    shown_ = false;
    runHandler(this, [this] {
        try {
            // The text that comes back is about a save that succeeded; a failed one reaches the
            // user through askToRetrySave instead. Only UserError is caught here, so it is not
            // reported twice, and any other exception goes on to runHandler.
            const std::string told =
                saveTotalsAtClosing(totals_, exercise_, exerciseDir_, systemFileOps(),
                                    [this](const std::string& failure) { return askToRetrySave(failure); });
            if (!told.empty())
                showError(this, QString::fromUtf8(told));
        } catch (const UserError&) {
            // The user gave up on the question that told the failure.
        }
    });
}

// True makes saveTotalsAtClosing try once more, and it asks again after each further failure. Any
// answer but Yes ends the attempts, and closing the box counts as such an answer.
bool TForm3::askToRetrySave(const std::string& failure) {
    const QString text = QString::fromUtf8(failure + "\n\n" + messages::retrySave());
    return QMessageBox::warning(this, QStringLiteral("Klepotnik"), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes) == QMessageBox::Yes;
}
