/*
 * Builds the settings window at fixed positions and ties its controls to a SettingsForm, which
 * holds the values and the logic. A change by the user is stored in form_.settings by a signal
 * handler, which then has the limits recomputed or the enabled states refreshed where they depend
 * on it. In the other direction showForm copies the fields into the controls with their signals
 * blocked, so that showing a value is not taken for a user's change. Showing the window loads the
 * settings anew, and closing it lets the form decide whether the program ends. The remaining code
 * directs focus and the Enter key and keeps the window in front of the main window.
 */
#include "setup/settings_window.h"

#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/exercise_start.h"
#include "setup/framed_group_box.h"
#include "setup/keyboard_layouts.h"
#include "setup/settings_form.h"
#include "setup/spin_edit.h"
#include "ui/fonts.h"
#include "ui/handler_guard.h"
#include "ui/qt_text.h"
#include "ui/read_only_text.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

namespace {

// QLineEdit::setText moves the cursor to the end and clears selection and undo history, even for
// an equal text. Skipping it then lets the user go on typing in the middle of a path.
void showText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

// A count field is drawn 50 pixels wide, room for "999:59"; the time of a
// very long text at a low speed takes more. The field then grows to the
// right, as far as its group's frame, and shows its text from the start.
void showCount(QLineEdit* edit, const QString& text) {
    constexpr int DrawnWidth = 50;
    if (edit->text() == text)
        return;
    edit->setText(text);
    // What the field's frame and its text margins take, besides the text.
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The contents rectangle asked for next depends on the frame width, which initFrom does not
    // fill in.
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int TextMargin = 2; // on either side of a line edit's text, and the caret
    // The frame's share is the field's width less that of its contents. A text 60 pixels wide,
    // with a frame of 2 on either side and no margins, needs 60 + 4 + 4 + 1 = 69.
    const int needed = edit->fontMetrics().horizontalAdvance(text) + edit->width() - contents.width() +
                       margins.left() + margins.right() + 2 * TextMargin + 1;
    // Keeps 8 pixels free at the group's right edge: in a group 130 wide, a field at x = 30 may
    // grow to 92.
    const int room = edit->parentWidget()->width() - edit->x() - 8;
    // std::clamp requires that its upper bound is not below the lower one, hence the max. A short
    // text brings the field back to its drawn width.
    edit->resize(std::clamp(needed, DrawnWidth, std::max(DrawnWidth, room)), edit->height());
    edit->setCursorPosition(0);
}

// Every row of the exercise list is 20 pixels high whatever the font gives.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 20};
    }
};

// Gives the widget back in its own type, so that a `new` expression can be wrapped in the call and
// still assigned to a typed member.
template <typename W> W* named(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    // The size follows the font of this moment: a caller that sets another font has to call
    // adjustSize again.
    label->adjustSize();
    return label;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const QString& hint, int x,
                    int y, int w, int h = 17) {
    auto* box = named(new QCheckBox(caption, parent), name, x, y, w, h);
    box->setToolTip(hint);
    return box;
}

QFrame* divider(QWidget* parent, const char* name, QFrame::Shape shape, int x, int y, int w, int h) {
    auto* line = named(new QFrame(parent), name, x, y, w, h);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPlainTextEdit* pane(QWidget* parent, const char* name, const QFont& font, int x, int y, int w, int h) {
    auto* memo = named(new QPlainTextEdit(parent), name, x, y, w, h);
    // setReadOnly sets the interaction flags itself, so it has to come before the call that
    // chooses them.
    memo->setReadOnly(true);
    // Reached with Tab, the pane shows its insertion point, and the arrow
    // keys scroll it.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    refuseComposedText(memo);
    memo->setFont(font);
    // A scroll bar that is always there keeps the wrapping width the same for short and long
    // texts.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* edit = named(new QLineEdit(text, parent), name, x, y, w, h);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// The window is a tool window owned by the main window, and its size is fixed because the controls
// have fixed positions.
TForm2::TForm2(SettingsForm& form, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), form_(form), practiceSettings_(form.settings) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Nastavenie"));
    setFont(windowFont());
    setFixedSize(772, 464);
    // Closing this window does not count for Qt's quitting after the last window; whether the
    // program ends is decided in FormClose.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The order matters: showForm touches controls from all the build steps, and the handlers are
    // connected after it, so that the first filling runs none of them.
    buildFileColumn();
    buildInfoColumn();
    buildLimitGroups();
    buildChoiceColumn();
    showForm();
    connectHandlers();
    // The main window taken to the front from another window (the help)
    // brings this window back as well.
    if (mainWindow)
        mainWindow->installEventFilter(this);
}

TForm2::~TForm2() = default;

void TForm2::buildFileColumn() {
    Label1 = label(this, "Label1", QStringLiteral("Vyberte súbor:"), 10, 0);
    const QFont bold = boldFont(15);
    Label1->setFont(bold);
    Label1->adjustSize();

    FileListBox1 = named(new QListWidget(this), "FileListBox1", 10, 20, 199, 365);
    QFont italic = fontOf(QStringLiteral("MS Sans Serif"), 17);
    italic.setItalic(true);
    FileListBox1->setFont(italic);
    // One measured row then stands for the whole list, which holds because RowHeightDelegate gives
    // a constant height.
    FileListBox1->setUniformItemSizes(true);
    // setItemDelegate takes no ownership; the list is passed as parent so that it deletes the
    // delegate.
    FileListBox1->setItemDelegate(new RowHeightDelegate(FileListBox1));
    // Long names are cut at the list's edge, as the list has no room to scroll sideways.
    FileListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FileListBox1->setTextElideMode(Qt::ElideRight);
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lists take no name from a label: it is given.
    FileListBox1->setAccessibleName(Label1->text());

    CheckBox6 = checkBox(this, "CheckBox6", QStringLiteral("Zadať vlastný súbor"),
                         QStringLiteral("Zadať cestu k vlastnému súboru"), 10, 388, 149, 21);
    Edit3 = named(new QLineEdit(this), "Edit3", 10, 410, 447, 24);
    Edit3->setToolTip(QStringLiteral("Vložte cestu k súboru a jeho názov s príponov"));
    // The path field and its button start disabled; showEnabledStates gives both their real state
    // before the window is shown.
    Edit3->setEnabled(false);
    Edit3->setAccessibleName(QStringLiteral("Vlastný súbor"));
    Button2 = named(new QPushButton(QStringLiteral("..."), this), "Button2", 462, 410, 20, 23);
    Button2->setToolTip(QStringLiteral("Vyhľadať súbor"));
    Button2->setAccessibleName(QStringLiteral("Vyhľadať súbor"));
    Button2->setEnabled(false);
    // Qt turns auto-default on by itself only for buttons in a dialog. Set here, it makes the
    // button take Enter while it has the focus, so the key does not reach keyPressEvent.
    Button2->setAutoDefault(true);
}

void TForm2::buildInfoColumn() {
    const QFont bold = boldFont(15);
    Label2 = label(this, "Label2", QStringLiteral("Informácie a pokyny:"), 218, 0);
    Label2->setFont(bold);
    Label2->adjustSize();
    Memo1 = pane(this, "Memo1", fontOf(QStringLiteral("Courier New"), 10), 216, 18, 265, 223);
    Label2->setBuddy(Memo1);
    Label3 = label(this, "Label3", QStringLiteral("História cvičenia:"), 218, 248);
    Label3->setFont(bold);
    Label3->adjustSize();
    Memo2 = pane(this, "Memo2", fontOf(QStringLiteral("Courier New"), 17), 216, 264, 265, 137);
    Label3->setBuddy(Memo2);

    Bevel1 = divider(this, "Bevel1", QFrame::VLine, 488, 0, 9, 457);
    Bevel2 = divider(this, "Bevel2", QFrame::HLine, 8, 448, 489, 9);
}

// Builds a tick box, a number field and a read-only count as children of one group box. Their
// positions are therefore relative to the box, and disabling the box disables them with it. The
// returned pointers own nothing: the widgets belong to their Qt parents.
LimitGroup TForm2::makeLimitGroup(const LimitGroupLayout& layout) {
    LimitGroup g{};
    g.box = named(new FramedGroupBox(layout.title, this), layout.name, layout.geometry.x(),
                  layout.geometry.y(), layout.geometry.width(), layout.geometry.height());
    g.check = checkBox(g.box, layout.checkName, QStringLiteral("Nastav"), layout.checkHint, 10, 20,
                       layout.geometry.width() - 20);
    g.numberLabel = label(g.box, layout.numberLabelName, layout.numberCaption, 10, 39);
    g.number =
        named(new SpinEdit(*layout.numberField, g.box), layout.numberName, 30, 59, layout.numberWidth, 26);
    g.countLabel = label(g.box, layout.countLabelName, layout.countCaption, 10, 89);
    g.count = field(g.box, layout.countName, layout.countText, 30, 108, 50, 24);
    // A screen reader names each field by the caption above it; the number
    // field's text field, which takes the focus, is named too.
    g.numberLabel->setBuddy(g.number);
    g.number->lineEdit()->setAccessibleName(layout.numberCaption);
    g.countLabel->setBuddy(g.count);
    return g;
}

// The first two groups work on number fields inside form_.settings, the third on a field of the
// window itself. The designated initialisers must keep the order in which LimitGroupLayout
// declares its members.
void TForm2::buildLimitGroups() {
    const LimitGroup time = makeLimitGroup({.name = "GroupBox1",
                                            .title = QStringLiteral("Časový limit"),
                                            .geometry = QRect(503, 10, 130, 145),
                                            .checkName = "CheckBox4",
                                            .checkHint = QStringLiteral("Nastaviť časový limit pre cvičenie"),
                                            .numberLabelName = "Label4",
                                            .numberCaption = QStringLiteral("Úderov za min."),
                                            .numberName = "Edit1",
                                            .numberWidth = 50,
                                            .numberField = &form_.settings.StrokesPerMinute,
                                            .countLabelName = "Label5",
                                            .countCaption = QStringLiteral("Čas na cvičenie:"),
                                            .countName = "Edit4",
                                            .countText = QStringLiteral("000:00")});
    GroupBox1 = time.box;
    CheckBox4 = time.check;
    Label4 = time.numberLabel;
    Edit1 = time.number;
    Label5 = time.countLabel;
    Edit4 = time.count;

    const LimitGroup errors = makeLimitGroup({.name = "GroupBox2",
                                              .title = QStringLiteral("Limit chýb"),
                                              .geometry = QRect(504, 160, 129, 145),
                                              .checkName = "CheckBox5",
                                              .checkHint = QStringLiteral("Nastaviť limit chýb pre cvičenie"),
                                              .numberLabelName = "Label6",
                                              .numberCaption = QStringLiteral("Počet chýb v %"),
                                              .numberName = "Edit2",
                                              .numberWidth = 40,
                                              .numberField = &form_.settings.ErrorPercent,
                                              .countLabelName = "Label7",
                                              .countCaption = QStringLiteral("Možných chýb:"),
                                              .countName = "Edit5",
                                              .countText = QStringLiteral("0")});
    GroupBox2 = errors.box;
    CheckBox5 = errors.check;
    Label6 = errors.numberLabel;
    Edit2 = errors.number;
    Label7 = errors.countLabel;
    Edit5 = errors.count;

    // Nothing stores or reads this group; it stays disabled.
    const LimitGroup uneven =
        makeLimitGroup({.name = "GroupBox3",
                        .title = QStringLiteral("Limit nerovných z."),
                        .geometry = QRect(503, 312, 130, 145),
                        .checkName = "CheckBox7",
                        .checkHint = QStringLiteral("Nastav limit počtu nerovnomerných znakov"),
                        .numberLabelName = "Label8",
                        .numberCaption = QStringLiteral("Počet chýb v %"),
                        .numberName = "CSpinEdit1",
                        .numberWidth = 40,
                        .numberField = &unevenPercent_,
                        .countLabelName = "Label9",
                        .countCaption = QStringLiteral("Možných chýb:"),
                        .countName = "Edit6",
                        .countText = QStringLiteral("0")});
    GroupBox3 = uneven.box;
    CheckBox7 = uneven.check;
    Label8 = uneven.numberLabel;
    CSpinEdit1 = uneven.number;
    Label9 = uneven.countLabel;
    Edit6 = uneven.count;
    GroupBox3->setEnabled(false);
}

void TForm2::buildChoiceColumn() {
    RadioGroup1 =
        named(new FramedGroupBox(QStringLiteral("Klávesnica"), this), "RadioGroup1", 639, 10, 130, 145);
    RadioGroup1->setToolTip(QStringLiteral("Vybrať správnu klávesnicu"));
    KeyboardButtons = new QButtonGroup(this);
    // The items share the room under the caption evenly.
    constexpr int top = 18;
    // (145 - 18 - 4) / 5 is 24 in whole pixels, so five items start at 18, 42, 66, 90 and 114, and
    // the last ends at 138, inside the frame. The divisor has to follow the number of layouts.
    constexpr int itemHeight = (145 - top - 4) / 5;
    for (int i = 0; i < KeyboardLayoutCount; ++i) {
        auto* item = new QRadioButton(toQt(keyboardLayoutName(i)), RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        item->setGeometry(8, top + i * itemHeight, 130 - 16, itemHeight);
        // The button's id is the layout's index, which lets connectHandlers store the id as
        // KeyboardIndex and showForm compare the two.
        KeyboardButtons->addButton(item, i);
    }

    GroupBox4 = named(new FramedGroupBox(QStringLiteral("Zvuky"), this), "GroupBox4", 641, 160, 128, 95);
    CheckBox2 = checkBox(GroupBox4, "CheckBox2", QStringLiteral("Pri stlačení"),
                         QStringLiteral("Prehrávať zvuk pristlačení"), 10, 20, 108);
    CheckBox3 = checkBox(GroupBox4, "CheckBox3", QStringLiteral("Pri chybe"),
                         QStringLiteral("Prehrávať zvuk chybe"), 10, 39, 108);
    CheckBox1 = checkBox(GroupBox4, "CheckBox1", QStringLiteral("Metronom"),
                         QStringLiteral("Prehrávať zvuky metronómu"), 10, 59, 108);

    Button3 = named(new QPushButton(QStringLiteral("&Pomoc"), this), "Button3", 663, 369, 92, 30);
    Button3->setToolTip(QStringLiteral("Zobrazť popis obrázovky"));
    Button3->setAutoDefault(true);
    Button1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Button1", 663, 410, 92, 31);
    Button1->setToolTip(QStringLiteral("Začať cvičenie"));
    Button1->setDefault(true);
    // A window that is no dialog keeps no default button for its buttons:
    // Ok stays it, and gives it up only while another button has the focus
    // and takes Enter itself.
    Button1->setAutoDefault(false);
    // eventFilter watches these two for focus changes, to take the default mark from Ok and give
    // it back.
    for (QPushButton* button : {Button2, Button3})
        button->installEventFilter(this);
}

// Each handler that stores a value does so before calling on, because the functions it calls read
// the settings and not the controls.
void TForm2::connectHandlers() {
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The clicked row has become the current one by now, so FileIndex already names it when the
    // start begins.
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    // The row is -1 when no entry is current, which is also how FileIndex says that nothing is
    // selected.
    connect(FileListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        form_.settings.FileIndex = row;
        Edit1Change();
    });
    // Nothing is copied into the settings for the two number fields: each SpinEdit was constructed
    // on its settings field.
    connect(Edit1, &SpinEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &SpinEdit::textChanged, this, [this] { Edit1Change(); });
    // textChanged also comes after setText, unlike textEdited, so a path set by Button2Click is
    // stored and measured by this same handler.
    connect(Edit3, &QLineEdit::textChanged, this, [this](const QString& text) {
        form_.settings.OwnFileName = fromQt(text);
        Edit1Change();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { form_.settings.MetronomeOn = on; });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { form_.settings.KeySoundOn = on; });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { form_.settings.ErrorSoundOn = on; });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        form_.settings.TimeLimitOn = on;
        CheckBox4Click();
    });
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        form_.settings.ErrorLimitOn = on;
        CheckBox5Click();
    });
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool on) {
        form_.settings.OwnFileOn = on;
        CheckBox6Click();
    });
    // A change of layout arrives twice, once for the item given up and once for the item chosen;
    // only the second is of use.
    connect(KeyboardButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        form_.settings.KeyboardIndex = id;
        RadioGroup1Click();
    });
}

// Brings the whole window in line with the form.
void TForm2::showForm() {
    const ExerciseSettings& s = form_.settings;
    // The blockers last to the end of the function. Without them ticking CheckBox6, for one, would
    // run Edit1Change and showResults while later controls still show old values.
    const QSignalBlocker blockers[] = {QSignalBlocker(KeyboardButtons), QSignalBlocker(CheckBox1),
                                       QSignalBlocker(CheckBox2),       QSignalBlocker(CheckBox3),
                                       QSignalBlocker(CheckBox4),       QSignalBlocker(CheckBox5),
                                       QSignalBlocker(CheckBox6),       QSignalBlocker(Edit1),
                                       QSignalBlocker(Edit2),           QSignalBlocker(Edit3)};
    // A stored index outside the items leaves no layout chosen.
    KeyboardButtons->setExclusive(false);
    // An exclusive group refuses to uncheck its chosen button, so exclusivity is off while the
    // items are set one by one.
    for (QAbstractButton* item : KeyboardButtons->buttons())
        item->setChecked(KeyboardButtons->id(item) == s.KeyboardIndex);
    KeyboardButtons->setExclusive(true);
    // Tab comes into the group on the layout chosen, as after a click: the
    // group would keep it on the item that last had the focus.
    if (QAbstractButton* chosen = KeyboardButtons->checkedButton())
        for (QAbstractButton* item : KeyboardButtons->buttons())
            item->setFocusPolicy(item == chosen ? Qt::FocusPolicy(item->focusPolicy() | Qt::TabFocus)
                                                : Qt::FocusPolicy(item->focusPolicy() & ~Qt::TabFocus));
    CheckBox1->setChecked(s.MetronomeOn);
    CheckBox2->setChecked(s.KeySoundOn);
    CheckBox3->setChecked(s.ErrorSoundOn);
    CheckBox4->setChecked(s.TimeLimitOn);
    CheckBox5->setChecked(s.ErrorLimitOn);
    CheckBox6->setChecked(s.OwnFileOn);
    Edit1->showField();
    Edit2->showField();
    showText(Edit3, toQt(s.OwnFileName));
    showExerciseList();
    showEnabledStates();
    // The blockers inside showResults nest within those above: each restores the state it found,
    // so Edit1 and Edit2 stay blocked until this function returns.
    showResults();
}

void TForm2::showExerciseList() {
    // Clearing the list reports row -1, and the connected handler would store that in FileIndex
    // before it is read below.
    const QSignalBlocker blocker(FileListBox1);
    const std::vector<ExerciseEntry>& entries = form_.exerciseList.entries();
    // The counts are compared first, which keeps the index into `entries` in range in the loop.
    bool same = FileListBox1->count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < FileListBox1->count(); ++i)
        same = FileListBox1->item(i)->text() == toQt(entries[static_cast<std::size_t>(i)].name);
    // An unchanged list is left standing, so it keeps its scroll position.
    if (!same) {
        FileListBox1->clear();
        for (const ExerciseEntry& entry : entries)
            FileListBox1->addItem(toQt(entry.name));
        for (int i = 0; i < FileListBox1->count(); ++i)
            FileListBox1->item(i)->setToolTip(FileListBox1->item(i)->text());
    }
    const int index = form_.settings.FileIndex;
    // Row -1 takes the selection away; an index beyond the list is treated like none.
    FileListBox1->setCurrentRow(index >= 0 && index < FileListBox1->count() ? index : -1);
}

void TForm2::showEnabledStates() {
    const EnabledControls enabled = enabledControls(form_.settings);
    Edit1->setEnabled(enabled.StrokesPerMinute);
    Edit2->setEnabled(enabled.ErrorPercent);
    FileListBox1->setEnabled(enabled.ExerciseList);
    Edit3->setEnabled(enabled.OwnFileName);
    // The browse button does nothing but fill Edit3, so it shares that field's state.
    Button2->setEnabled(enabled.OwnFileName);
}

// Shows what the form computed last, without computing anything itself.
void TForm2::showResults() {
    QStringList lines;
    for (const cp1250::Text& line : form_.Memo1)
        lines << toQt(line);
    const QString instructions = lines.join(u'\n');
    // Setting the text again would throw away the pane's scroll position and selection, so only a
    // different text is set.
    if (Memo1->toPlainText() != instructions)
        Memo1->setPlainText(instructions);
    // Until a source of history lines has been supplied, the pane keeps its text.
    if (historyLines_) {
        const QString history = historyLines_().join(u'\n');
        if (Memo2->toPlainText() != history)
            Memo2->setPlainText(history);
    }
    showCount(Edit4, toQt(form_.Edit4));
    showCount(Edit5, toQt(form_.Edit5));
    // Reading a field's integer value may have put its minimum into it.
    const QSignalBlocker blocker1(Edit1);
    // Unblocked, a text put in by showField would run Edit1Change, which calls this function
    // again.
    const QSignalBlocker blocker2(Edit2);
    Edit1->showField();
    Edit2->showField();
}

// A start that stopped after hiding the window (a keyboard file that cannot
// be read) brings it back, so that the user can choose again.
void TForm2::Button1Click() {
    // Enter starts an exercise without moving the focus, so a number still being edited is
    // finished here before the start uses it.
    leaveFocusedNumberField();
    const bool started = runHandler(this, [this] {
        if (!startPort_)
            return;
        ::Button1Click(form_, *startPort_);
    });
    if (!started && !isVisible()) {
        // show() leads through showEvent to FormShow, which loads the settings and calls showForm
        // itself; hence the return before the call below.
        show();
        raise();
        activateWindow();
        return;
    }
    showForm();
}

// Supplies the user's folder that the form falls back on when the own file named so far gives
// none.
QString TForm2::browseFolder() const {
    // writableLocation may give an empty name or a folder that does not exist; the home folder
    // then takes its place.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    return QString::fromStdString(form_.browseFolder(documents.toStdString()).string());
}

void TForm2::Button2Click() {
    runHandler(this, [this] {
        // A supplied chooser takes the place of the file dialog.
        const QString path =
            chooseFile_ ? chooseFile_(this)
                        : QFileDialog::getOpenFileName(this, QStringLiteral("Otvoriť"), browseFolder(),
                                                       QStringLiteral("Textový súbor (*.txt)"));
        // An empty path means that the choice was cancelled: the path field stays as it was.
        if (path.isEmpty())
            return;
        // Paths are kept in Windows-1250 like the settings file; a path that
        // cannot be is said once instead of failing as a missing file.
        bool lossless = true;
        // The converted text is thrown away; only the flag matters here. For a path with
        // characters outside Windows-1250 the exception leaves Edit3 unchanged.
        fromQt(path, &lossless);
        if (!lossless)
            throw UserError(messages::ownFilePathNotStorable(path.toStdString()));
        Edit3->setText(path);
    });
}

void TForm2::Button3Click() {
    runHandler(this, [this] {
        if (help_)
            help_();
    });
}

// After a layout is chosen the keys go to the exercise list, unless it is disabled for an own
// file.
void TForm2::RadioGroup1Click() {
    if (FileListBox1->isEnabled())
        FileListBox1->setFocus();
}

void TForm2::CheckBox4Click() {
    showEnabledStates();
}

void TForm2::CheckBox5Click() {
    showEnabledStates();
}

// The tick decides which text is measured, so the limits are recomputed as well, unlike after the
// other tick boxes.
void TForm2::CheckBox6Click() {
    showEnabledStates();
    Edit1Change();
}

void TForm2::Edit1Change() {
    // showResults follows whether or not the handler succeeded, so the window shows what the form
    // really holds.
    runHandler(this, [this] { form_.Edit1Change(); });
    showResults();
}

// The call of mainCommands_ with false has its counterpart with true in FormClose; the two have to
// stay paired.
void TForm2::FormShow() {
    if (mainCommands_)
        mainCommands_(false);
    // The form loads before showForm copies its fields into the controls; the other way round the
    // old values would be shown.
    runHandler(this, [this] { form_.FormShow(); });
    showForm();
    // What is wrong in the settings file is told over the window once it is up.
    if (const std::string notice = form_.newSettingsNotice(); !notice.empty())
        QTimer::singleShot(0, this, [this, text = QString::fromStdString(notice)] { showError(this, text); });
    if (FileListBox1->isEnabled())
        FileListBox1->setFocus();
}

void TForm2::FormClose() {
    const bool endProgram = form_.FormClose();
    // The main window's commands are given back before the program may be told to end.
    if (mainCommands_)
        mainCommands_(true);
    if (endProgram && endProgram_)
        endProgram_();
}

void TForm2::FormDeactivate() {
    // The callers reach this through a timer, so the window may have been hidden or dismissed in
    // the meantime.
    if (form_.SettingsDismissed || !isVisible())
        return;
    // Only the main window gives the activation back: a box of the program
    // (an error, a question, the open dialog) and the help it opened come to
    // the front over it.
    if (QApplication::activeModalWidget() || QApplication::activeWindow() != parentWidget())
        return;
    // Reached when the main window has become the active one. While another program is in front,
    // activeWindow() is null and differs from an existing parent.
    raise();
    activateWindow();
}

// Opened for a file of the user's own: the list is disabled, and the keys go
// to the path, whether the file dialog gave one or was cancelled.
// After the file dialog: the settings window takes the keys again, with the
// path field.
void TForm2::tickOwnFile() {
    // If this changes the tick, the toggled handler runs at once and enables Edit3, so the check
    // below already sees the new state.
    CheckBox6->setChecked(true);
    activateWindow();
    if (Edit3->isEnabled())
        Edit3->setFocus();
}

void TForm2::rereadExerciseList() {
    runHandler(this, [this] { form_.rereadExerciseList(); });
    // The row is chosen from FileIndex, which the form has brought in line with the new list.
    showExerciseList();
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored.
    // Loading again then would replace the user's choices with the stored ones.
    if (event->spontaneous())
        return;
    centreOnMainWindow();
    FormShow();
}

// The focus lies in the text field inside the SpinEdit, so that is what is asked. At most one of
// the two can have it.
void TForm2::leaveFocusedNumberField() {
    for (SpinEdit* number : {Edit1, Edit2})
        if (number->lineEdit()->hasFocus())
            number->leaveField();
}

void TForm2::closeEvent(QCloseEvent* event) {
    // As with Ok, a number still being edited is finished before the form handles the closing.
    leaveFocusedNumberField();
    runHandler(this, [this] { FormClose(); });
    // The event is accepted after runHandler has returned, so an error in FormClose does not keep
    // the window open.
    event->accept();
}
// The check is put off to the event loop's next turn, because FormDeactivate asks which window is
// active and that may not be settled while the change is being delivered.
void TForm2::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        QTimer::singleShot(0, this, [this] { FormDeactivate(); });
}

// Only watches: no event is swallowed here, as the base class lets them all pass on.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate && isVisible())
        QTimer::singleShot(0, this, [this] { FormDeactivate(); });
    if ((watched == Button2 || watched == Button3) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Qt has recorded the new focus before it sends either event. Going from Button2 straight
        // to Button3 therefore does not make Ok the default in between.
        const QWidget* focus = QApplication::focusWidget();
        Button1->setDefault(focus != Button2 && focus != Button3);
    }
    return QWidget::eventFilter(watched, event);
}

// A key arrives here when the focused control has not used it. Key_Return is the main key and
// Key_Enter the one on the number pad.
void TForm2::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window presses the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Button1->isEnabled()) {
        // click() emits the same signal as the mouse, so both ways start through Button1Click.
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::centreOnMainWindow() {
    if (const QWidget* owner = parentWidget()) {
        centreOver(*this, *owner);
        return;
    }
    // Without a main window the middle of the screen's free area is used: with its centre at (960,
    // 520), the window of 772 by 464 goes to (574, 288).
    move(screen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}
