// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as its layout draws it: the window itself, the menus, and every control with
// its place and size in twips, colours, texts, descriptions and accessible names, and the tab
// chain. The controls are made in the order the layout lists them, which is also the order they
// are stacked in and the order screen readers walk them.
#include "app/main_window.h"

#include "app/caption_frame.h"
#include "app/layout_controls.h"
#include "app/picture_button.h"
#include "app/picture_view.h"
#include "app/sketch_widget.h"
#include "app/vector_picture.h"
#include "immersion/data_entry.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"
#include "windows/view_menu.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace taluv {

using namespace layout;

namespace {

const QColor kWindowBackground(0xAE, 0xE1, 0xC8);

// A frame of controls under its caption, placed in twips. The pointer over the frame's own
// background empties the description line.
CaptionFrame *Frame(QWidget *parent, const char *name, const QString &caption,
                    const QColor &background, const QColor &captionColor, const QRect &twips,
                    DescriptionLine &descriptionLine)
{
    auto *frame = new CaptionFrame(caption, background, captionColor, parent);
    frame->setObjectName(QLatin1String(name));
    PlaceTwips(frame, twips);
    descriptionLine.EmptyOver(frame);
    return frame;
}

} // namespace

void Form1::BuildControls()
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
    // The application's font stays at 100 %: each window takes it on the scale when it is shown.
    QApplication::setFont(ProgramFont(kProgramTextPixels));
    SetScaledFont(this, ProgramFont(kProgramTextPixels));

    backgroundArea = new QWidget(this);
    backgroundArea->setObjectName(QStringLiteral("Form1Client"));
    FillBackground(backgroundArea, kWindowBackground);
    descriptionLine.EmptyOver(backgroundArea);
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
    PlaceTwips(heading, QRect(480, 200, 6615, 615));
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
}

void Form1::BuildMenus()
{
    const auto menu = [this](const QString &caption, const char *name, const char *actionName) {
        QMenu *added = menuBar()->addMenu(caption);
        added->setObjectName(QLatin1String(name));
        added->menuAction()->setObjectName(QLatin1String(actionName));
        ReachDisabledItems(added);
        return added;
    };
    const auto item = [this](QMenu *into, const QString &caption, const char *name,
                             void (Form1::*slot)()) {
        QAction *added = into->addAction(caption, this, slot);
        added->setObjectName(QLatin1String(name));
        return added;
    };

    // Every caption carries an access key on its first letter; start-up sets the File menu's.
    QMenu *file = menu(QStringLiteral("&Archivo  "), "FileMenu", "OpFtx");
    opGrd = item(file, QStringLiteral("&Guardar Problema  "), "OpGrd", &Form1::OnOpGrd);
    opGrd->setEnabled(false);
    item(file, QStringLiteral("&Abrir...  "), "OpObr", &Form1::OnOpObr);
    item(file, QStringLiteral("&Hoja de ejercicios..."), "OpHoja", &Form1::OnOpHoja);
    item(file, QStringLiteral("&Practicar..."), "OpPract", &Form1::OnOpPract);
    file->addSeparator()->setObjectName(QStringLiteral("sp"));
    item(file, QStringLiteral("&Salir  "), "OpSurt", &Form1::OnOpSurt);

    QMenu *toolsMenu = menu(QStringLiteral("&Utilidades "), "ToolsMenu", "Tools");
    item(toolsMenu, QStringLiteral("&Edición utilidades  "), "OpEdTools", &Form1::OnOpEdTools);
    toolsMenu->addSeparator()->setObjectName(QStringLiteral("sept"));
    tools = std::make_unique<ToolsMenu>(toolsMenu, desktop, this);

    AddViewMenu(menuBar());

    QMenu *info = menu(QStringLiteral("&Info  "), "InfoMenu", "opInf");
    item(info, QStringLiteral("&Info  "), "OpHlp", &Form1::OnOpHlp);
    item(info, QStringLiteral("&Densidades  "), "OpDens", &Form1::OnOpDens);
    item(info, QStringLiteral("&Teoría y fórmulas  "), "OpTeo", &Form1::OnOpTeo);
    item(info, QStringLiteral("&Laboratorio de Arquímedes"), "OpLab", &Form1::OnOpLab);
    item(info, QStringLiteral("&Sobre ..."), "OpSobre", &Form1::OnOpSobre);
}

void Form1::BuildSketch(QWidget *central)
{
    Block(central, "Shape4", QRect(360, 960, 3255, 2775), QColor(0x80, 0x80, 0xFF));
    esquema = new SketchWidget(central);
    connect(esquema, &SketchWidget::dragRequested, this, &Form1::StepTo);
    connect(esquema, &SketchWidget::moveRequested, this,
            [this](SketchMove move) { StepTo(motion.TargetOf(move)); });
    connect(esquema, &SketchWidget::stopRequested, this, &Form1::OnPara);

    Label(central, "Label14", QStringLiteral("% inmersión"), 480, 3375, QColor(0x80, 0xFF, 0xFF));
    idIm = Field(central, "IdIm", 1560, 3360, 375, 285);
    idIm->setAccessibleName(QStringLiteral("% inmersión"));

    Command(Picture(central, "Up", QStringLiteral(":/app/up.svg"), QRect(2280, 3390, 240, 240)),
            QStringLiteral("Ascender (= disminución Ds)"), &Form1::OnUp);
    Command(Button(central, "para", QStringLiteral("||"), QRect(2640, 3390, 375, 240)),
            QStringLiteral("Detener movimiento"), &Form1::OnPara);
    Command(Picture(central, "Dwn", QStringLiteral(":/app/down.svg"), QRect(3000, 3390, 240, 240)),
            QStringLiteral("Descender (= aumento Ds)"), &Form1::OnDwn);
}

void Form1::BuildDataFrame(QWidget *central)
{
    // A line of the data: its caption (at 840), its text box (at 1320, 855 x 360, on yellow) and
    // its unit; places in twips.
    struct DataLine
    {
        QLineEdit *Form1::*box;
        const char *caption;
        QStringView captionText;
        int captionTop;
        const char *boxName;
        int boxTop;
        const char *unit;
        QStringView unitText;
        int unitLeft, unitTop;
    };
    // clang-format off
    static constexpr DataLine kSolidLines[] = {
        {&Form1::idM,  "Label1", u"M =  ",  615,  "IdM",  510,  "Label2", u"g  ",     2220, 600},
        {&Form1::idDs, "Label4", u"Ds =  ", 1005, "IdDs", 945,  "Label3", u"g/cm³  ", 2220, 1005},
        {&Form1::idV,  "Label7", u"V =  ",  1485, "IdV",  1380, "Label8", u"cm³  ",   2220, 1485},
    };
    static constexpr DataLine kFluidLine =
        {&Form1::idDl, "Label6", u"Df =  ", 2235, "IdDl", 2115, "Label5", u"g/cm³  ", 2280, 2115};
    // clang-format on

    pDades = Frame(central, "PDades", QStringLiteral("Datos  "), QColor(0xE0, 0xE0, 0xE0),
                   QColor(0x00, 0x00, 0xC0), QRect(3960, 840, 3255, 3015), descriptionLine);
    QWidget *f = pDades;
    const auto addLine = [this, f](const DataLine &line) {
        Label(f, line.caption, line.captionText.toString(), 840, line.captionTop);
        this->*line.box = Field(f, line.boxName, 1320, line.boxTop, 855, 360, kPaper);
        Label(f, line.unit, line.unitText.toString(), line.unitLeft, line.unitTop);
    };

    // The solid: its badge "s", its material, the die and its three data.
    Block(f, "Shape2", QRect(300, 360, 255, 255), QColor(0xC0, 0x40, 0x00));
    Label(f, "Label16", QStringLiteral("s  "), 360, 360, Qt::white, true);
    idMat[0] = Label(f, "IdMat0", QString(), 840, 225, QColor(0x40, 0x00, 0x00));
    Command(Picture(f, "Dau", QStringLiteral(":/app/dau.svg"), QRect(2880, 240, 210, 210)),
            QStringLiteral("Generar datos del sólido"), &Form1::OnDau);
    for (const DataLine &line : kSolidLines)
        addLine(line);
    HorizontalLine(f, "Line6", 240, 3000, 1840, kNavy);

    // The fluid: its badge "f", its density and its material.
    Block(f, "Shape3", QRect(240, 2280, 495, 255), kFluid);
    VerticalLine(f, "Line2", 240, 2160, 2535, Qt::black);
    VerticalLine(f, "Line3", 735, 2160, 2535, Qt::black);
    HorizontalLine(f, "Line4", 240, 735, 2535, Qt::black);
    HorizontalLine(f, "Line5", 180, 240, 2160, Qt::black);
    Label(f, "Label15", QStringLiteral("f"), 420, 2265, QColor(0x00, 0x00, 0xC0), true);
    addLine(kFluidLine);
    idDl->setText(QStringLiteral("1.00  "));
    idMat[1] = Label(f, "IdMat1", QString(), 1000, 2600, QColor(0x00, 0x00, 0xC0));

    auto *btRst = Button(f, "BtRst", QStringLiteral("reset"), QRect(240, 2760, 560, 240));
    connect(btRst, &QPushButton::clicked, this, &Form1::OnBtRst);
    Command(Button(f, "OkDades", QStringLiteral("ok"), QRect(2520, 2520, 560, 285)),
            QStringLiteral("Aceptar datos y calcular"), &Form1::AcceptData);

    descriptionLine.Describe(idM, QStringLiteral("Masa (g) del sólido"));
    descriptionLine.Describe(idDs, QStringLiteral("Densidad (g/cm³) del sólido"));
    descriptionLine.Describe(idV, QStringLiteral("Volumen (cm³) de sólido"));
    descriptionLine.Describe(idDl, QStringLiteral("Densidad (g/cm³) del fluido"));
    idMat[0]->setAccessibleDescription(QStringLiteral("Material del sólido"));
    idMat[1]->setAccessibleDescription(QStringLiteral("Material del fluido"));

    // A material name stays only as long as the density that came with it.
    connect(idDs, &QLineEdit::textChanged, this, [this] {
        idMat[0]->clear();
        AdjustSizeScaled(idMat[0]);
        idDs->setAccessibleName(descriptionLine.Description(idDs));
    });
    connect(idDl, &QLineEdit::textChanged, this, [this] {
        idMat[1]->clear();
        AdjustSizeScaled(idMat[1]);
        idDl->setAccessibleName(descriptionLine.Description(idDl));
    });
    connect(idM, &QLineEdit::returnPressed, this, [this] { OnEnterIn(SolidField::Mass); });
    connect(idDs, &QLineEdit::returnPressed, this, [this] { OnEnterIn(SolidField::Density); });
    connect(idV, &QLineEdit::returnPressed, this, [this] { OnEnterIn(SolidField::Volume); });
}

void Form1::BuildResultsFrame(QWidget *central)
{
    // A result shown only for some studies: its label, then its text box (360 high) lying over
    // the label; places in twips.
    struct PartialResult
    {
        QLabel *Form1::*label;
        const char *labelName;
        QStringView text;
        int left, top;
        QRgb colour;
        bool bold;
        QLineEdit *Form1::*box;
        const char *boxName;
        int boxLeft, boxTop, boxWidth;
    };
    // clang-format off
    static constexpr PartialResult kPartial[] = {
        {&Form1::etVs, "EtVs", u"Vs =                      =           %  ", 1680, 1470, 0x000080, true,
         &Form1::idVs, "IdVs", 2220, 1410, 705},
        {&Form1::etcm3, "Etcm3", u"cm³  ", 3000, 1440, 0x000000, false,
         &Form1::idpc, "Idpc", 3720, 1410, 495},
        {&Form1::etWa, "EtWa", u"Peso aparente:  Wa = W - E =               N  ", 1200, 1155, 0x800000, true,
         &Form1::idWa, "IdWa", 4320, 1080, 735},
        {&Form1::etg, "Etg", u"gravedad aparente:  g' =            m/s²  ", 1440, 1545, 0xC000C0, true,
         &Form1::idg, "Idg", 4080, 1485, 560},
    };
    // clang-format on

    frame1 = Frame(central, "Frame1", QStringLiteral(" Resultados   "), QColor(0xEE, 0xD7, 0x65),
                   QColor(0x80, 0x00, 0x00), QRect(360, 4080, 6855, 1935), descriptionLine);
    QWidget *f = frame1;

    Label(f, "Label13", QStringLiteral("W = peso del sólido = M·g ,   E = Empuje = Vs.Df.g  "),
          1320, 240, QColor(0x00, 0x00, 0xC0));
    Label(f, "Label9", QStringLiteral("W =  "), 360, 720);
    idW = Field(f, "IdW", 840, 645, 735, 360);
    Label(f, "Label10", QStringLiteral("N"), 1605, 720);

    etC = Label(f, "EtC", QStringLiteral("  ?  "), 1840, 630, QColor(0x00, 0x80, 0x00), true);
    SetScaledFont(etC, ProgramFont(16, true));
    PlaceTwips(etC, QRect(1840, 630, 495, 340));
    etC->setAlignment(Qt::AlignCenter);
    FillBackground(etC, QColor(0xB4, 0xB4, 0xF0));

    auto *label12 = Label(f, "Label12", QStringLiteral("E     =  "), 2400, 720);
    auto *label33 = Label(f, "Label33", QStringLiteral("max  "), 2535, 765);
    SetScaledFont(label33, ProgramFont(8));
    AdjustSizeScaled(label33);
    const QRect max = PlaceAt100(label33);
    PlaceAt100(
        label33,
        QRect(max.topLeft(),
              QSize(QFontMetrics(FontAt100(label33)).horizontalAdvance(QStringLiteral("max")),
                    max.height())));
    FitFramingLabel(label12, label33);
    idEx = Field(f, "IdEx", 3040, 645, 735, 360);
    Label(f, "Label11", QStringLiteral("N"), 3820, 720);
    Label(f, "Label34", QStringLiteral("=>  "), 4200, 720);

    etKe = Label(f, "EtKe", QStringLiteral("  INMERSIÓN ···  "), 4440, 720,
                 QColor(0x80, 0x80, 0x80), true);
    PlaceTwips(etKe, QRect(4440, 720, 2220, 240));
    etKe->setAlignment(Qt::AlignCenter);
    FillBackground(etKe, QColor(0xE0, 0xE0, 0xE0));
    etKe->setAccessibleDescription(QStringLiteral("Inmersión"));
    etEW = Label(f, "EtEW", QStringLiteral("L ? W "), 5400, 360, kNavy, true);
    etEW->setAccessibleDescription(QStringLiteral("Relación de fuerzas"));

    // A picture to look at: nothing to click, and the pointer over it keeps the description line.
    imVs = new PictureView(QStringLiteral(":/app/imvs.svg"), f);
    imVs->setObjectName(QStringLiteral("ImVs"));
    PlaceTwips(imVs, QRect(600, 1240, 690, 600));
    imVs->setAccessibleName(QStringLiteral("Volumen sumergido"));
    for (const PartialResult &result : kPartial) {
        this->*result.label = Label(f, result.labelName, result.text.toString(), result.left,
                                    result.top, QColor::fromRgb(result.colour), result.bold);
        this->*result.box =
            Field(f, result.boxName, result.boxLeft, result.boxTop, result.boxWidth, 360);
    }
    FitFramingLabel(etVs, idpc);
    FitFramingLabel(etWa, idWa);
    FitFramingLabel(etg, idg);
    for (const PartialResult &result : kPartial)
        (this->*result.box)->raise(); // over the labels that frame them
    imVs->hide();
    for (const PartialResult &result : kPartial) {
        (this->*result.label)->hide();
        (this->*result.box)->hide();
    }

    descriptionLine.Describe(idW, QStringLiteral("Peso (N) del sólido"));
    descriptionLine.Describe(idEx, QStringLiteral("Empuje máximo sobre el sólido (= V·Df·g)"));
    descriptionLine.Describe(etC, QStringLiteral("Comparación de fuerzas"));
    descriptionLine.Describe(idVs, QStringLiteral("Volumen sumergido del sólido"));
    descriptionLine.Describe(idpc, QStringLiteral("Grado de inmersión (%)"));
    idWa->setAccessibleName(QStringLiteral("Peso aparente (N)"));
    idg->setAccessibleName(QStringLiteral("Gravedad aparente (m/s²)"));
}

void Form1::BuildFoot(QWidget *central)
{
    auto *surt =
        Picture(central, "Surt", QStringLiteral(":/app/surt.svg"), QRect(60, 5955, 480, 480));
    descriptionLine.Describe(surt, QStringLiteral("Salir"));
    connect(surt, &PictureButton::clicked, this, &QWidget::close);

    etDscr = new QLabel(central);
    etDscr->setObjectName(QStringLiteral("EtDscr"));
    PlaceTwips(etDscr, QRect(720, 6160, 4335, 260));
    FillBackground(etDscr, QColor(0xDC, 0xDC, 0xFF));
    etDscr->setAccessibleDescription(QStringLiteral("Descripción"));
    descriptionLine.ShowIn(etDscr);

    Command(Button(central, "BtDens", QStringLiteral("Densidades"), QRect(5160, 6150, 975, 270)),
            QStringLiteral("Mostrar tablas de densidades"), &Form1::OnOpDens);
    Command(Button(central, "BtTeo", QStringLiteral("Fórmulas   "), QRect(6240, 6150, 1095, 270)),
            QStringLiteral("Breve teoría y fórmulas"), &Form1::OnOpTeo);
}

void Form1::Command(QAbstractButton *button, const QString &description, void (Form1::*slot)())
{
    descriptionLine.Describe(button, description);
    connect(button, &QAbstractButton::clicked, this, slot);
}

} // namespace taluv
