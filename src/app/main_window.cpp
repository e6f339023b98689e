#include "app/main_window.h"

#include "app/caption_frame.h"
#include "app/file_menu_captions.h"
#include "app/picture_button.h"
#include "app/picture_view.h"
#include "app/sketch_widget.h"
#include "app/vector_picture.h"
#include "immersion/data_entry.h"
#include "immersion/sketch_description.h"
#include "immersion/sketch_geometry.h"
#include "platform/desktop.h"
#include "problems/random_solid.h"
#include "tools/ftools.h"
#include "tools/run_tool.h"
#include "tools/tools_menu.h"
#include "windows/about_window.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"
#include "worksheet/fhoja.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace taluv {
namespace {

// The window's texts are drawn in DejaVu Sans Condensed at sizes chosen so that every caption
// fits the control the layout gives it (the layout was drawn for 8 pt MS Sans Serif).
const QString kFontFamily = QStringLiteral("DejaVu Sans Condensed");
constexpr int kFontPixels = 11;

const QColor kWindowBackground(0xAE, 0xE1, 0xC8);
const QColor kFieldBackground(0xFF, 0xFF, 0xE0);
const QColor kLightCyan(0xC0, 0xFF, 0xFF);

QColor Rgb(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QFont WindowFont(int pixels, bool bold = false)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A filled rectangle (or a line one pixel thick) placed in twips. It is drawn on its container's
// background, so the pointer over it is over that background (and empties the description line).
QWidget *Block(QWidget *parent, const char *name, const QRect &pixels, const QColor &color)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QLatin1String(name));
    block->setGeometry(pixels);
    FillBackground(block, color);
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    return block;
}

QWidget *HorizontalLine(QWidget *parent, const char *name, int x1, int x2, int y,
                        const QColor &color)
{
    return Block(parent, name, QRect(Twips(x1), Twips(y), Twips(x2 - x1) + 1, 1), color);
}

QWidget *VerticalLine(QWidget *parent, const char *name, int x, int y1, int y2, const QColor &color)
{
    return Block(parent, name, QRect(Twips(x), Twips(y1), 1, Twips(y2 - y1) + 1), color);
}

// A label sized to its text, at a place in twips. Screen readers hear the text it shows.
QLabel *Label(QWidget *parent, const char *name, const QString &text, int left, int top,
              const QColor &color = Qt::black, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(WindowFont(kFontPixels, bold));
    SetColour(label, QPalette::WindowText, color);
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

// A text box with its text centred, placed and sized in twips.
QLineEdit *Field(QWidget *parent, const char *name, int left, int top, int width, int height,
                 const QColor &background = Qt::white)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(TwipsRect(left, top, width, height));
    field->setAlignment(Qt::AlignCenter);
    field->setTextMargins(0, 0, 0, 0);
    SetColour(field, QPalette::Base, background);
    return field;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, const QRect &pixels)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(pixels);
    button->setAccessibleName(caption.trimmed());
    PressOnReturn(button);
    return button;
}

PictureButton *Picture(QWidget *parent, const char *name, const QString &svg, const QRect &pixels)
{
    auto *picture = new PictureButton(svg, parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(pixels);
    return picture;
}

// Labels that frame text boxes ("Vs =        =      %  ") were drawn for a narrower font: the
// blanks are widened until the last word of the label clears the right edge of the last box.
void FitFramingLabel(QLabel *label, const QWidget *lastField)
{
    const QString text = label->text();
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    const qsizetype lastWord = text.lastIndexOf(u' ', end - 1) + 1;
    // The word spacing is added once for each run of blanks.
    int blanks = 0;
    for (qsizetype i = 0; i < lastWord; ++i)
        blanks += text[i] == u' ' && (i == 0 || text[i - 1] != u' ');
    if (blanks == 0)
        return;
    QFont font = label->font();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text.left(lastWord));
    const qreal needed = lastField->geometry().right() + 3 - label->x();
    if (needed <= advance)
        return;
    font.setWordSpacing((needed - advance) / blanks);
    label->setFont(font);
    label->adjustSize();
}

} // namespace

Form1::Form1(ProgramState &state, QWidget *parent)
    : QMainWindow(parent)
    , state(state)
    , problemCommands(state, this)
{
    setObjectName(QStringLiteral("Form1"));
    UseProgramAccessibility();
    setWindowTitle(QStringLiteral("TALUV: Inmersión de un sólido en un fluido  "));
    setWindowIcon(IconForSvg(QStringLiteral(":/app/taluv.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The program's own texts share one face: menus and message boxes, and the empty layout each
    // text box makes when it is created, which is set in the application's font.
    QApplication::setFont(WindowFont(kFontPixels));
    setFont(WindowFont(kFontPixels));

    backgroundArea = new QWidget(this);
    backgroundArea->setObjectName(QStringLiteral("Form1Client"));
    FillBackground(backgroundArea, kWindowBackground);
    backgroundArea->setMouseTracking(true);
    backgroundArea->installEventFilter(this);
    setCentralWidget(backgroundArea);

    BuildMenus();
    auto *heading = Label(backgroundArea, "Label17",
                          QStringLiteral("Inmersión de un sólido de densidad Ds en un fluido de "
                                         "densidad Df. El grado (%) de inmersión sólo requiere "
                                         "estos datos. Para los valores de empuje y volumen "
                                         "sumergido se necesitan además la masa M o el volumen V "
                                         "del sólido. "),
                          480, 200, QColor(0x80, 0x00, 0x00));
    heading->setWordWrap(true);
    heading->setGeometry(TwipsRect(480, 200, 6615, 615));
    BuildSketch(backgroundArea);
    BuildDataFrame(backgroundArea);
    BuildResultsFrame(backgroundArea);
    BuildFoot(backgroundArea);

    // The tab chain follows the reading order: the data, then "reset" and the die, the sketch and
    // its buttons, the results, the foot. The keyboard starts in the mass.
    QWidget *previous = nullptr;
    for (const char *name : {"IdM",     "IdDs", "IdV",  "IdDl", "OkDades", "BtRst",  "Dau",
                             "Esquema", "Up",   "para", "Dwn",  "IdIm",    "IdW",    "IdEx",
                             "IdWa",    "IdVs", "Idpc", "Idg",  "Surt",    "BtDens", "BtTeo"}) {
        QWidget *next = backgroundArea->findChild<QWidget *>(QLatin1String(name));
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    idM->setFocus();

    crono = new QTimer(this);
    crono->setObjectName(QStringLiteral("Crono"));
    connect(crono, &QTimer::timeout, this, &Form1::MotionTick);

    resize(Twips(7575), Twips(6435) + menuBar()->sizeHint().height());

    // Start-up, in this order.
    // 1. The interface language.
    state.language = Language::Spanish;
    // 2. The Tools menu from "Tools.rel".
    RebuildToolsMenu(this, state);
    // 3. The File-menu captions.
    SetFileMenuCaptions(*this, state.language);
    // 4. The animation timer, stopped.
    crono->setTimerType(Qt::PreciseTimer);
    crono->setInterval(sketch::kTickMilliseconds);
    crono->stop();
    // 5. The display tables of the results.
    study.tables.Fill();
    // 6. Centred on the screen.
    CenterForm(this);
    // 7. No manual motion.
    study.manualMode = false;
    // 8. The program's description for the About window.
    state.appDescription = QStringLiteral(
        "Estudio de la inmersión de un sólido en un fluido según el principio de Arquímedes");
    // 9. The die's generator, seeded from the clock.
    generator.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

void Form1::BuildMenus()
{
    // Every caption carries an access key on its first letter; start-up sets the File menu's.
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Archivo  "));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->menuAction()->setObjectName(QStringLiteral("OpFtx"));
    opGrd = file->addAction(QStringLiteral("&Guardar Problema  "), this, &Form1::OnOpGrd);
    opGrd->setObjectName(QStringLiteral("OpGrd"));
    opGrd->setEnabled(false);
    file->addAction(QStringLiteral("&Abrir...  "), this, &Form1::OnOpObr)
        ->setObjectName(QStringLiteral("OpObr"));
    file->addAction(QStringLiteral("&Hoja de ejercicios..."), this, &Form1::OnOpHoja)
        ->setObjectName(QStringLiteral("OpHoja"));
    file->addSeparator()->setObjectName(QStringLiteral("sp"));
    file->addAction(QStringLiteral("&Salir  "), this, &Form1::OnOpSurt)
        ->setObjectName(QStringLiteral("OpSurt"));

    toolsMenu = menuBar()->addMenu(QStringLiteral("&Utilidades "));
    toolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    toolsMenu->menuAction()->setObjectName(QStringLiteral("Tools"));
    toolsMenu->addAction(QStringLiteral("&Edición utilidades  "), this, &Form1::OnOpEdTools)
        ->setObjectName(QStringLiteral("OpEdTools"));
    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sept"));
    for (int k = 1; k <= MaxTools; ++k) {
        QAction *item = toolsMenu->addAction(QStringLiteral("ITool%1").arg(k));
        item->setObjectName(QStringLiteral("ITool%1").arg(k));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, k] { OnITool(k); });
        toolItems[static_cast<size_t>(k - 1)] = item;
    }

    QMenu *info = menuBar()->addMenu(QStringLiteral("&Info  "));
    info->setObjectName(QStringLiteral("InfoMenu"));
    info->menuAction()->setObjectName(QStringLiteral("opInf"));
    info->addAction(QStringLiteral("&Info  "), this, &Form1::OnOpHlp)
        ->setObjectName(QStringLiteral("OpHlp"));
    info->addAction(QStringLiteral("&Densidades  "), this, &Form1::OnOpDens)
        ->setObjectName(QStringLiteral("OpDens"));
    info->addAction(QStringLiteral("&Teoría y fórmulas  "), this, &Form1::OnOpTeo)
        ->setObjectName(QStringLiteral("OpTeo"));
    info->addAction(QStringLiteral("&Sobre ..."), this, &Form1::OnOpSobre)
        ->setObjectName(QStringLiteral("OpSobre"));
}

void Form1::BuildSketch(QWidget *central)
{
    Block(central, "Shape4", TwipsRect(360, 960, 3255, 2775), QColor(0x80, 0x80, 0xFF));
    esquema = new SketchWidget(central);
    connect(esquema, &SketchWidget::dragRequested, this, &Form1::StepTo);
    connect(esquema, &SketchWidget::moveRequested, this,
            [this](SketchMove move) { StepTo(motion.TargetOf(move)); });
    connect(esquema, &SketchWidget::stopRequested, this, &Form1::OnPara);

    Label(central, "Label14", QStringLiteral("% inmersión"), 480, 3375, QColor(0x80, 0xFF, 0xFF));
    idIm = Field(central, "IdIm", 1560, 3360, 375, 285);
    idIm->setAccessibleName(QStringLiteral("% inmersión"));

    auto *up =
        Picture(central, "Up", QStringLiteral(":/app/up.svg"), TwipsRect(2280, 3390, 240, 240));
    Describe(up, QStringLiteral("Ascender (= disminución Ds)"));
    connect(up, &PictureButton::clicked, this, &Form1::OnUp);
    auto *para = Button(central, "para", QStringLiteral("||"), TwipsRect(2640, 3390, 375, 240));
    Describe(para, QStringLiteral("Detener movimiento"));
    connect(para, &QPushButton::clicked, this, &Form1::OnPara);
    auto *dwn =
        Picture(central, "Dwn", QStringLiteral(":/app/down.svg"), TwipsRect(3000, 3390, 240, 240));
    Describe(dwn, QStringLiteral("Descender (= aumento Ds)"));
    connect(dwn, &PictureButton::clicked, this, &Form1::OnDwn);
}

void Form1::BuildDataFrame(QWidget *central)
{
    pDades = new CaptionFrame(QStringLiteral("Datos  "), QColor(0xE0, 0xE0, 0xE0),
                              QColor(0x00, 0x00, 0xC0), central);
    pDades->setObjectName(QStringLiteral("PDades"));
    pDades->setGeometry(TwipsRect(3960, 840, 3255, 3015));
    pDades->setMouseTracking(true);
    pDades->installEventFilter(this);
    QWidget *f = pDades;

    Block(f, "Shape2", TwipsRect(300, 360, 255, 255), QColor(0xC0, 0x40, 0x00));
    Label(f, "Label16", QStringLiteral("s  "), 360, 360, Qt::white, true);
    idMat[0] = Label(f, "IdMat0", QString(), 840, 225, QColor(0x40, 0x00, 0x00));
    auto *dau = Picture(f, "Dau", QStringLiteral(":/app/dau.svg"), TwipsRect(2880, 240, 210, 210));
    Describe(dau, QStringLiteral("Generar datos del sólido"));
    connect(dau, &PictureButton::clicked, this, &Form1::OnDau);

    Label(f, "Label1", QStringLiteral("M =  "), 840, 615);
    idM = Field(f, "IdM", 1320, 510, 855, 360, kFieldBackground);
    Label(f, "Label2", QStringLiteral("g  "), 2220, 600);
    Label(f, "Label4", QStringLiteral("Ds =  "), 840, 1005);
    idDs = Field(f, "IdDs", 1320, 945, 855, 360, kFieldBackground);
    Label(f, "Label3", QStringLiteral("g/cm³  "), 2220, 1005);
    Label(f, "Label7", QStringLiteral("V =  "), 840, 1485);
    idV = Field(f, "IdV", 1320, 1380, 855, 360, kFieldBackground);
    Label(f, "Label8", QStringLiteral("cm³  "), 2220, 1485);
    HorizontalLine(f, "Line6", 240, 3000, 1840, QColor(0x00, 0x00, 0x80));

    Block(f, "Shape3", TwipsRect(240, 2280, 495, 255), kLightCyan);
    VerticalLine(f, "Line2", 240, 2160, 2535, Qt::black);
    VerticalLine(f, "Line3", 735, 2160, 2535, Qt::black);
    HorizontalLine(f, "Line4", 240, 735, 2535, Qt::black);
    HorizontalLine(f, "Line5", 180, 240, 2160, Qt::black);
    Label(f, "Label15", QStringLiteral("f"), 420, 2265, QColor(0x00, 0x00, 0xC0), true);
    Label(f, "Label6", QStringLiteral("Df =  "), 840, 2235);
    idDl = Field(f, "IdDl", 1320, 2115, 855, 360, kFieldBackground);
    idDl->setText(QStringLiteral("1.00  "));
    Label(f, "Label5", QStringLiteral("g/cm³  "), 2280, 2115);
    idMat[1] = Label(f, "IdMat1", QString(), 1000, 2600, QColor(0x00, 0x00, 0xC0));

    auto *btRst = Button(f, "BtRst", QStringLiteral("reset"), TwipsRect(240, 2760, 560, 240));
    connect(btRst, &QPushButton::clicked, this, &Form1::OnBtRst);
    auto *okDades = Button(f, "OkDades", QStringLiteral("ok"), TwipsRect(2520, 2520, 560, 285));
    Describe(okDades, QStringLiteral("Aceptar datos y calcular"));
    connect(okDades, &QPushButton::clicked, this, &Form1::AcceptData);

    Describe(idM, QStringLiteral("Masa (g) del sólido"));
    Describe(idDs, QStringLiteral("Densidad (g/cm³) del sólido"));
    Describe(idV, QStringLiteral("Volumen (cm³) de sólido"));
    Describe(idDl, QStringLiteral("Densidad (g/cm³) del fluido"));
    idMat[0]->setAccessibleDescription(QStringLiteral("Material del sólido"));
    idMat[1]->setAccessibleDescription(QStringLiteral("Material del fluido"));

    // A material name stays only as long as the density that came with it.
    connect(idDs, &QLineEdit::textChanged, this, [this] {
        idMat[0]->clear();
        idMat[0]->adjustSize();
    });
    connect(idDl, &QLineEdit::textChanged, this, [this] {
        idMat[1]->clear();
        idMat[1]->adjustSize();
    });
    connect(idM, &QLineEdit::returnPressed, this, [this] { OnEnterIn(int(SolidField::Mass)); });
    connect(idDs, &QLineEdit::returnPressed, this, [this] { OnEnterIn(int(SolidField::Density)); });
    connect(idV, &QLineEdit::returnPressed, this, [this] { OnEnterIn(int(SolidField::Volume)); });
}

void Form1::BuildResultsFrame(QWidget *central)
{
    frame1 = new CaptionFrame(QStringLiteral(" Resultados   "), QColor(0xEE, 0xD7, 0x65),
                              QColor(0x80, 0x00, 0x00), central);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(TwipsRect(360, 4080, 6855, 1935));
    frame1->setMouseTracking(true);
    frame1->installEventFilter(this);
    QWidget *f = frame1;
    const QColor navy(0x00, 0x00, 0x80);

    Label(f, "Label13", QStringLiteral("W = peso del sólido = M·g ,   E = Empuje = Vs.Df.g  "),
          1320, 240, QColor(0x00, 0x00, 0xC0));
    Label(f, "Label9", QStringLiteral("W =  "), 360, 720);
    idW = Field(f, "IdW", 840, 645, 735, 360);
    Label(f, "Label10", QStringLiteral("N"), 1605, 720);

    etC = Label(f, "EtC", QStringLiteral("  ?  "), 1840, 630, QColor(0x00, 0x80, 0x00), true);
    etC->setFont(WindowFont(16, true));
    etC->setGeometry(TwipsRect(1840, 630, 495, 340));
    etC->setAlignment(Qt::AlignCenter);
    FillBackground(etC, QColor(0xB4, 0xB4, 0xF0));

    auto *label12 = Label(f, "Label12", QStringLiteral("E     =  "), 2400, 720);
    auto *label33 = Label(f, "Label33", QStringLiteral("max  "), 2535, 765);
    label33->setFont(WindowFont(8));
    label33->adjustSize();
    label33->resize(QFontMetrics(label33->font()).horizontalAdvance(QStringLiteral("max")),
                    label33->height());
    FitFramingLabel(label12, label33);
    idEx = Field(f, "IdEx", 3040, 645, 735, 360);
    Label(f, "Label11", QStringLiteral("N"), 3820, 720);
    Label(f, "Label34", QStringLiteral("=>  "), 4200, 720);

    etKe = Label(f, "EtKe", QStringLiteral("  INMERSIÓN ···  "), 4440, 720,
                 QColor(0x80, 0x80, 0x80), true);
    etKe->setGeometry(TwipsRect(4440, 720, 2220, 240));
    etKe->setAlignment(Qt::AlignCenter);
    FillBackground(etKe, QColor(0xE0, 0xE0, 0xE0));
    etKe->setAccessibleDescription(QStringLiteral("Inmersión"));
    etEW = Label(f, "EtEW", QStringLiteral("L ? W "), 5400, 360, navy, true);
    etEW->setAccessibleDescription(QStringLiteral("Relación de fuerzas"));

    // A picture to look at: nothing to click, and the pointer over it keeps the description line.
    imVs = new PictureView(QStringLiteral(":/app/imvs.svg"), f);
    imVs->setObjectName(QStringLiteral("ImVs"));
    imVs->setGeometry(TwipsRect(600, 1240, 690, 600));
    imVs->setAccessibleName(QStringLiteral("Volumen sumergido"));
    etVs = Label(f, "EtVs", QStringLiteral("Vs =                      =           %  "), 1680, 1470,
                 navy, true);
    idVs = Field(f, "IdVs", 2220, 1410, 705, 360);
    etcm3 = Label(f, "Etcm3", QStringLiteral("cm³  "), 3000, 1440);
    idpc = Field(f, "Idpc", 3720, 1410, 495, 360);

    etWa = Label(f, "EtWa", QStringLiteral("Peso aparente:  Wa = W - E =               N  "), 1200,
                 1155, QColor(0x80, 0x00, 0x00), true);
    idWa = Field(f, "IdWa", 4320, 1080, 735, 360);
    etg = Label(f, "Etg", QStringLiteral("gravedad aparente:  g' =            m/s²  "), 1440, 1545,
                QColor(0xC0, 0x00, 0xC0), true);
    idg = Field(f, "Idg", 4080, 1485, 560, 360);
    FitFramingLabel(etVs, idpc);
    FitFramingLabel(etWa, idWa);
    FitFramingLabel(etg, idg);
    for (QWidget *field : {static_cast<QWidget *>(idVs), static_cast<QWidget *>(idpc),
                           static_cast<QWidget *>(idWa), static_cast<QWidget *>(idg)})
        field->raise(); // over the labels that frame them
    for (QWidget *hidden :
         {imVs, static_cast<QWidget *>(etVs), static_cast<QWidget *>(idVs),
          static_cast<QWidget *>(etcm3), static_cast<QWidget *>(idpc), static_cast<QWidget *>(etWa),
          static_cast<QWidget *>(idWa), static_cast<QWidget *>(etg), static_cast<QWidget *>(idg)})
        hidden->hide();

    Describe(idW, QStringLiteral("Peso (N) del sólido"));
    Describe(idEx, QStringLiteral("Empuje máximo sobre el sólido (= V·Df·g)"));
    Describe(etC, QStringLiteral("Comparación de fuerzas"));
    Describe(idVs, QStringLiteral("Volumen sumergido del sólido"));
    Describe(idpc, QStringLiteral("Grado de inmersión (%)"));
    idWa->setAccessibleName(QStringLiteral("Peso aparente (N)"));
    idg->setAccessibleName(QStringLiteral("Gravedad aparente (m/s²)"));
}

void Form1::BuildFoot(QWidget *central)
{
    auto *surt =
        Picture(central, "Surt", QStringLiteral(":/app/surt.svg"), TwipsRect(60, 5955, 480, 480));
    Describe(surt, QStringLiteral("Salir"));
    connect(surt, &PictureButton::clicked, this, &QWidget::close);

    etDscr = new QLabel(central);
    etDscr->setObjectName(QStringLiteral("EtDscr"));
    etDscr->setGeometry(TwipsRect(720, 6160, 4335, 260));
    FillBackground(etDscr, QColor(0xDC, 0xDC, 0xFF));
    etDscr->setAccessibleDescription(QStringLiteral("Descripción"));

    auto *btDens =
        Button(central, "BtDens", QStringLiteral("Densidades"), TwipsRect(5160, 6150, 975, 270));
    Describe(btDens, QStringLiteral("Mostrar tablas de densidades"));
    connect(btDens, &QPushButton::clicked, this, &Form1::OnOpDens);
    auto *btTeo =
        Button(central, "BtTeo", QStringLiteral("Fórmulas   "), TwipsRect(6240, 6150, 1095, 270));
    Describe(btTeo, QStringLiteral("Breve teoría y fórmulas"));
    connect(btTeo, &QPushButton::clicked, this, &Form1::OnOpTeo);
}

void Form1::Describe(QWidget *control, const QString &text)
{
    descriptions.insert(control, text);
    control->installEventFilter(this);
    // A label is named by the value it shows; what it is goes into its description.
    if (qobject_cast<QLabel *>(control))
        control->setAccessibleDescription(text);
    else
        control->setAccessibleName(text);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);
    const auto described = descriptions.constFind(watched);
    if (described != descriptions.cend()) {
        if (type == QEvent::Enter)
            etDscr->setText(*described);
    } else if (watched == backgroundArea || watched == pDades || watched == frame1) {
        // Over the background itself, not over one of its controls.
        const QPointF at = type == QEvent::Enter ? static_cast<QEnterEvent *>(event)->position()
                                                 : static_cast<QMouseEvent *>(event)->position();
        if (!static_cast<QWidget *>(watched)->childAt(at.toPoint()))
            etDscr->clear();
    }
    return QMainWindow::eventFilter(watched, event);
}

Desktop &Form1::TheDesktop() const
{
    return DesktopOr(state.desktop);
}

void Form1::RegisterWindow(Secondary which, QWidget *window)
{
    secondary[static_cast<size_t>(which)] = window;
}

void Form1::closeEvent(QCloseEvent *event)
{
    for (const QPointer<QWidget> &window : secondary) {
        if (window && !window->close()) {
            // A window that cannot close yet (its tables not saved) keeps the program open.
            event->ignore();
            return;
        }
    }
    crono->stop();
    event->accept();
}

void Form1::TransferDensity(int kind, const QString &name, const QString &density)
{
    if (name.isEmpty() || density.isEmpty() || (kind != 0 && kind != 1))
        return;
    (kind == 0 ? idDs : idDl)->setText(density);
    idMat[static_cast<size_t>(kind)]->setText(name);
    idMat[static_cast<size_t>(kind)]->adjustSize();
}

void Form1::AcceptData()
{
    const AcceptResult result = study.AcceptData(idDs->text(), idDl->text(), idM->text());
    switch (result.status) {
    case Acceptance::RefusedDensity:
        TheDesktop().ShowMessage(this, Study::kDensityRefusal, Study::kDensityRefusalTitle);
        return;
    case Acceptance::Ignored:
        return;
    case Acceptance::Accepted:
        break;
    }
    forceArrows.Rescale(study);
    ApplyResults(result.view);
    motion.StartMotion(study);
    FollowTimer();
}

void Form1::ComputeStudy()
{
    ApplyResults(study.ComputeStudy(idM->text()));
}

void Form1::ShowResults()
{
    ApplyResults(study.ShowResults());
}

void Form1::ApplyResults(const ResultsView &view)
{
    const auto write = [](QLineEdit *field, const std::optional<QString> &text) {
        if (text)
            field->setText(*text);
    };
    write(idV, view.IdV);
    write(idW, view.IdW);
    write(idEx, view.IdEx);
    write(idVs, view.IdVs);
    write(idpc, view.Idpc);
    write(idIm, view.IdIm);
    write(idWa, view.IdWa);
    write(idg, view.Idg);
    etC->setText(view.EtC);
    etKe->setText(view.EtKe);
    etEW->setText(view.EtEW);
    etEW->adjustSize();

    for (QWidget *w : {imVs, static_cast<QWidget *>(etVs), static_cast<QWidget *>(idVs),
                       static_cast<QWidget *>(etcm3), static_cast<QWidget *>(idpc)})
        w->setVisible(view.floating);
    etg->setVisible(view.apparentGravityVisible);
    idg->setVisible(view.apparentGravityVisible);
    etWa->setVisible(view.apparentWeightVisible);
    idWa->setVisible(view.apparentWeightVisible);

    QPalette badge = etKe->palette();
    badge.setColor(QPalette::WindowText, Rgb(view.badgeText));
    badge.setColor(QPalette::Window, Rgb(view.badgeBackground));
    etKe->setPalette(badge);
    opGrd->setEnabled(view.opGrdEnabled);
    esquema->ShowForces(forceArrows.View(study));
}

void Form1::MotionTick()
{
    ApplyStep(motion.MotionTick(study, idDl->text(), idM->text()));
    FollowTimer();
}

void Form1::ApplyStep(const TickOutcome &outcome)
{
    PlaceSolid();
    if (outcome.dsText)
        idDs->setText(*outcome.dsText);
    if (outcome.view)
        ApplyResults(*outcome.view);
}

void Form1::PlaceSolid()
{
    esquema->PlaceSolid(motion.top, motion.forceIconTop);
}

void Form1::FollowTimer()
{
    if (motion.running) {
        if (!crono->isActive())
            crono->start();
        return;
    }
    if (crono->isActive())
        crono->stop();
    // Still now: the screen reader hears where the solid ended (the ticks themselves say nothing).
    esquema->Announce(SketchDescription(study));
}

// A drag or a key of the sketch: the manual step of a tick, at the place asked for.
void Form1::StepTo(double wanted)
{
    const double before = motion.top;
    const TickOutcome outcome = motion.StepTo(study, wanted, idDl->text(), idM->text());
    if (motion.top != before)
        ApplyStep(outcome);
    FollowTimer();
}

void Form1::OnEnterIn(int field)
{
    const auto write = CompleteOnEnter(static_cast<SolidField>(field),
                                       SolidFieldTexts{idM->text(), idDs->text(), idV->text()});
    if (!write)
        return;
    switch (write->field) {
    case SolidField::Mass:
        idM->setText(write->text);
        break;
    case SolidField::Density:
        idDs->setText(write->text);
        break;
    case SolidField::Volume:
        idV->setText(write->text);
        break;
    }
}

void Form1::OnDau()
{
    const SolidTexts solid = RandomSolid(generator);
    idM->setText(solid.mass);
    idDs->setText(solid.density);
    idV->setText(solid.volume);
}

void Form1::OnUp()
{
    motion.Up(study);
    FollowTimer();
}

void Form1::OnDwn()
{
    motion.Down(study);
    FollowTimer();
}

void Form1::OnPara()
{
    motion.Stop();
    FollowTimer();
}

void Form1::OnBtRst()
{
    idM->clear();
    idDs->clear();
    idV->clear();
}

void Form1::OnOpGrd()
{
    problemCommands.SaveProblemCommand(study.Ds, study.Df, study.M, study.texts);
}

void Form1::OnOpObr()
{
    RegisterWindow(Secondary::Problems, problemCommands.OpenProblemCommand());
}

void Form1::OnOpHoja()
{
    // One sheet window: an open one comes to the front.
    if (QWidget *open = secondary[static_cast<size_t>(Secondary::Sheet)]) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *sheet = new FHoja(
        TheDesktop(),
        [this](const QList<Problem> &problems, QWidget *over) {
            return problemCommands.SaveProblemsCommand(problems, over);
        },
        this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->show();
    RegisterWindow(Secondary::Sheet, sheet);
}

void Form1::OnOpSurt()
{
    // Edited density tables are saved first; if that fails the program stays, with the edits.
    if (densityWindow && !densityWindow->SaveModifiedTables())
        return;
    // Ends at once: no window's closing step runs.
    QCoreApplication::exit(0);
}

void Form1::OnOpEdTools()
{
    RegisterWindow(Secondary::Tools, OpenToolsEditor(this, state));
}

void Form1::OnITool(int number)
{
    RunTool(number, state, this);
}

void Form1::OnOpHlp()
{
    const QString help = QStringLiteral("Taluv.pdf");
    // A missing document is silently not opened. Without a PDF viewer on the desktop (or when it
    // fails) the same help shows in the program's own window; only when even that fails is it told.
    if (!QFileInfo(help).isFile())
        return;
    Desktop &desktop = TheDesktop();
    if (desktop.CanOpenType(QStringLiteral("application/pdf")) && OpenDocument(help, desktop))
        return;
    if (!ShowHelp(helpWindow, this))
        desktop.ShowMessage(this, QStringLiteral("No se puede abrir ") + help,
                            QStringLiteral("Error"));
}

void Form1::OnOpDens()
{
    RegisterWindow(Secondary::Densities,
                   FDens::ShowDensities(
                       densityWindow, TheDesktop(),
                       [this](int kind, const QString &name, const QString &density) {
                           TransferDensity(kind, name, density);
                       },
                       this));
}

void Form1::OnOpTeo()
{
    RegisterWindow(Secondary::Theory, ShowTheory(theorySheet, this));
}

void Form1::OnOpSobre()
{
    // One About window: an open one gives way to a fresh one, filled in the current language.
    if (QWidget *open = secondary[static_cast<size_t>(Secondary::About)])
        open->close();
    RegisterWindow(Secondary::About,
                   ShowAbout(state,
                             QStringLiteral("Im") + QDir::separator() + QStringLiteral("Taluv.ico"),
                             QStringLiteral("1.0"), QStringLiteral("2016"), this));
}

} // namespace taluv
