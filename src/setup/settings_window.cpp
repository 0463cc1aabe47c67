#include "settings_window.h"

#include "spin_edit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

const char* const KeyboardNames[] = {"QWERTZ äň", "QWERTY äň", "QWERTZ ´ň", "QWERTY ´ň", "Vlastná"};

// The window's fonts by their Windows names; where they are missing the
// metric-compatible Liberation fonts stand in, so the captions fit as designed.
QFont pixelFont(const QString& family, int pixels) {
    QFont font;
    const bool mono = family == QLatin1String("Courier New");
    font.setFamilies({family, mono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans")});
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// Every row of the exercise list is 20 pixels high whatever the font gives.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 20};
    }
};

template <typename W> W* named(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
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
    memo->setReadOnly(true);
    memo->setFont(font);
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

TForm2::TForm2(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Nastavenie"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 14));
    setFixedSize(772, 464);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Group captions sit on the frame line, so the controls inside keep
    // their places measured from the top of the box.
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));

    buildFileColumn();
    buildInfoColumn();
    buildLimitGroups();
    buildChoiceColumn();
    connectHandlers();
}

TForm2::~TForm2() = default;

void TForm2::buildFileColumn() {
    Label1 = label(this, "Label1", QStringLiteral("Vyberte súbor:"), 10, 0);
    QFont bold = pixelFont(QStringLiteral("MS Sans Serif"), 15);
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->adjustSize();

    FileListBox1 = named(new QListWidget(this), "FileListBox1", 10, 20, 199, 365);
    QFont italic = pixelFont(QStringLiteral("MS Sans Serif"), 17);
    italic.setItalic(true);
    FileListBox1->setFont(italic);
    FileListBox1->setUniformItemSizes(true);
    FileListBox1->setItemDelegate(new RowHeightDelegate(FileListBox1));
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    CheckBox6 = checkBox(this, "CheckBox6", QStringLiteral("Zadať vlastný súbor"),
                         QStringLiteral("Zadať cestu k vlastnému súboru"), 10, 388, 149, 21);
    Edit3 = named(new QLineEdit(this), "Edit3", 10, 410, 447, 24);
    Edit3->setToolTip(QStringLiteral("Vložte cestu k súboru a jeho názov s príponov"));
    Edit3->setEnabled(false);
    Button2 = named(new QPushButton(QStringLiteral("..."), this), "Button2", 462, 410, 20, 23);
    Button2->setToolTip(QStringLiteral("Vyhľadať súbor"));
    Button2->setEnabled(false);
    Button2->setAutoDefault(true);
}

void TForm2::buildInfoColumn() {
    QFont bold = pixelFont(QStringLiteral("MS Sans Serif"), 15);
    bold.setBold(true);
    Label2 = label(this, "Label2", QStringLiteral("Informácie a pokyny:"), 218, 0);
    Label2->setFont(bold);
    Label2->adjustSize();
    Memo1 = pane(this, "Memo1", pixelFont(QStringLiteral("Courier New"), 10), 216, 18, 265, 223);
    Label3 = label(this, "Label3", QStringLiteral("História cvičenia:"), 218, 248);
    Label3->setFont(bold);
    Label3->adjustSize();
    Memo2 = pane(this, "Memo2", pixelFont(QStringLiteral("Courier New"), 17), 216, 264, 265, 137);

    Bevel1 = divider(this, "Bevel1", QFrame::VLine, 488, 0, 9, 457);
    Bevel2 = divider(this, "Bevel2", QFrame::HLine, 8, 448, 489, 9);
}

LimitGroup TForm2::makeLimitGroup(const LimitGroupLayout& layout) {
    LimitGroup g{};
    g.box = named(new QGroupBox(layout.title, this), layout.name, layout.geometry.x(), layout.geometry.y(),
                  layout.geometry.width(), layout.geometry.height());
    g.check = checkBox(g.box, layout.checkName, QStringLiteral("Nastav"), layout.checkHint, 10, 20,
                       layout.geometry.width() - 20);
    g.numberLabel = label(g.box, layout.numberLabelName, layout.numberCaption, 10, 39);
    g.number = named(new SpinEdit(layout.minValue, layout.maxValue, g.box), layout.numberName, 30, 59,
                     layout.numberWidth, 26);
    g.countLabel = label(g.box, layout.countLabelName, layout.countCaption, 10, 89);
    g.count = field(g.box, layout.countName, layout.countText, 30, 108, 50, 24);
    return g;
}

void TForm2::buildLimitGroups() {
    const LimitGroup time =
        makeLimitGroup({"GroupBox1", QStringLiteral("Časový limit"), QRect(503, 10, 130, 145), "CheckBox4",
                        QStringLiteral("Nastaviť časový limit pre cvičenie"), "Label4",
                        QStringLiteral("Úderov za min."), "Edit1", 50, 80, 240, "Label5",
                        QStringLiteral("Čas na cvičenie:"), "Edit4", QStringLiteral("000:00")});
    GroupBox1 = time.box;
    CheckBox4 = time.check;
    Label4 = time.numberLabel;
    Edit1 = time.number;
    Label5 = time.countLabel;
    Edit4 = time.count;
    Edit1->setText(QStringLiteral("160"));
    CheckBox4->setChecked(true);

    const LimitGroup errors = makeLimitGroup(
        {"GroupBox2", QStringLiteral("Limit chýb"), QRect(504, 160, 129, 145), "CheckBox5",
         QStringLiteral("Nastaviť limit chýb pre cvičenie"), "Label6", QStringLiteral("Počet chýb v %"),
         "Edit2", 40, 0, 5, "Label7", QStringLiteral("Možných chýb:"), "Edit5", QStringLiteral("0")});
    GroupBox2 = errors.box;
    CheckBox5 = errors.check;
    Label6 = errors.numberLabel;
    Edit2 = errors.number;
    Label7 = errors.countLabel;
    Edit5 = errors.count;
    Edit2->setText(QStringLiteral("2"));
    CheckBox5->setChecked(true);

    // Nothing stores or reads this group; it stays disabled.
    const LimitGroup uneven =
        makeLimitGroup({"GroupBox3", QStringLiteral("Limit nerovných z."), QRect(503, 312, 130, 145),
                        "CheckBox7", QStringLiteral("Nastav limit počtu nerovnomerných znakov"), "Label8",
                        QStringLiteral("Počet chýb v %"), "CSpinEdit1", 40, 0, 5, "Label9",
                        QStringLiteral("Možných chýb:"), "Edit6", QStringLiteral("0")});
    GroupBox3 = uneven.box;
    CheckBox7 = uneven.check;
    Label8 = uneven.numberLabel;
    CSpinEdit1 = uneven.number;
    Label9 = uneven.countLabel;
    Edit6 = uneven.count;
    CSpinEdit1->setText(QStringLiteral("2"));
    GroupBox3->setEnabled(false);
}

void TForm2::buildChoiceColumn() {
    RadioGroup1 = named(new QGroupBox(QStringLiteral("Klávesnica"), this), "RadioGroup1", 639, 10, 130, 145);
    RadioGroup1->setToolTip(QStringLiteral("Vybrať správnu klávesnicu"));
    KeyboardButtons = new QButtonGroup(this);
    // The items share the room under the caption evenly.
    constexpr int top = 18;
    constexpr int itemHeight = (145 - top - 4) / 5;
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(KeyboardNames[i]), RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        item->setGeometry(8, top + i * itemHeight, 130 - 16, itemHeight);
        KeyboardButtons->addButton(item, i);
    }
    KeyboardButtons->button(0)->setChecked(true);

    GroupBox4 = named(new QGroupBox(QStringLiteral("Zvuky"), this), "GroupBox4", 641, 160, 128, 95);
    CheckBox2 = checkBox(GroupBox4, "CheckBox2", QStringLiteral("Pri stlačení"),
                         QStringLiteral("Prehrávať zvuk pristlačení"), 10, 20, 108);
    CheckBox3 = checkBox(GroupBox4, "CheckBox3", QStringLiteral("Pri chybe"),
                         QStringLiteral("Prehrávať zvuk chybe"), 10, 39, 108);
    CheckBox1 = checkBox(GroupBox4, "CheckBox1", QStringLiteral("Metronom"),
                         QStringLiteral("Prehrávať zvuky metronómu"), 10, 59, 108);
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);

    Button3 = named(new QPushButton(QStringLiteral("&Pomoc"), this), "Button3", 663, 369, 92, 30);
    Button3->setToolTip(QStringLiteral("Zobrazť popis obrázovky"));
    Button3->setAutoDefault(true);
    Button1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Button1", 663, 410, 92, 31);
    Button1->setToolTip(QStringLiteral("Začať cvičenie"));
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
}

void TForm2::connectHandlers() {
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    connect(FileListBox1, &QListWidget::currentRowChanged, this, [this] { Edit1Change(); });
    connect(Edit1, &SpinEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &SpinEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    connect(CheckBox5, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    connect(KeyboardButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup1Click();
    });
}

template <typename Body> void TForm2::guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Klepotnik"), QString::fromUtf8(e.what()));
    }
}

void TForm2::Button1Click() {}

void TForm2::Button2Click() {
    guarded([this] {
        const QString path = chooseFile_
                                 ? chooseFile_(this)
                                 : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                QStringLiteral("Textový súbor (*.txt)"));
        if (!path.isEmpty())
            Edit3->setText(path);
    });
}

void TForm2::Button3Click() {
    guarded([this] {
        if (help_)
            help_();
    });
}

void TForm2::RadioGroup1Click() {
    if (FileListBox1->isEnabled())
        FileListBox1->setFocus();
}

void TForm2::CheckBox4Click() {
    Edit1->setEnabled(CheckBox4->isChecked());
}

void TForm2::CheckBox5Click() {
    Edit2->setEnabled(CheckBox5->isChecked());
}

void TForm2::CheckBox6Click() {
    const bool own = CheckBox6->isChecked();
    FileListBox1->setEnabled(!own);
    Edit3->setEnabled(own);
    Button2->setEnabled(own);
    Edit1Change();
}

void TForm2::Edit1Change() {}

void TForm2::FormShow() {
    SettingsDismissed = false;
    if (FileListBox1->isEnabled())
        FileListBox1->setFocus();
}

void TForm2::FormClose() {
    SettingsDismissed = true;
}

void TForm2::FormDeactivate() {
    if (SettingsDismissed || !isVisible())
        return;
    // A modal box of the program (an error, a question, the open dialog) may
    // take the activation; only a plain window of the program gives it back.
    if (QApplication::activeModalWidget() || !QApplication::activeWindow() ||
        QApplication::activeWindow() == this)
        return;
    raise();
    activateWindow();
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnMainWindow();
    guarded([this] { FormShow(); });
}

void TForm2::closeEvent(QCloseEvent* event) {
    guarded([this] { FormClose(); });
    event->accept();
}

void TForm2::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        QTimer::singleShot(0, this, [this] { FormDeactivate(); });
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window presses the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Button1->isEnabled()) {
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::centreOnMainWindow() {
    const QRect area = parentWidget() ? parentWidget()->frameGeometry() : screen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}
