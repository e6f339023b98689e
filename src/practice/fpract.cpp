// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/fpract.h"

#include "practice/solution_area.h"

#include "platform/desktop.h"
#include "problems/option_chooser.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"
#include "worksheet/sheet_arguments.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace taluv {
namespace {

QColor VerdictColour(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return QColor(0x00, 0x80, 0x00);
    case Verdict::Wrong:
        return QColor(0xC0, 0x00, 0x00);
    case Verdict::Unreadable:
        break;
    }
    return QColor(0x00, 0x00, 0x80);
}

QLabel *WrappedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QPoint BesidePosition(const QRect &mainFrame, const QSize &size, const QRect &area)
{
    const int gap = Twips(120);
    const int left = std::max(
        area.left(), std::min(mainFrame.right() + 1 + gap, area.right() + 1 - size.width()));
    const int top =
        std::max(area.top(), std::min(mainFrame.top(), area.bottom() + 1 - size.height()));
    return QPoint(left, top);
}

FPract::FPract(Desktop &desktop, ShowInSketch showInSketch, QWidget *parent)
    : QDialog(parent)
    , desktop(desktop)
    , showInSketch(std::move(showInSketch))
    , tables(ReadSheetTables())
    , series(tables)
{
    setObjectName(QStringLiteral("FPract"));
    UseProgramAccessibility();
    setWindowTitle(QStringLiteral("Practicar"));
    setAccessibleName(windowTitle());
    setModal(false);
    BuildControls();
    Next();
}

void FPract::showEvent(QShowEvent *event)
{
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!placed && main && main->screen()) {
        placed = true;
        adjustSize();
        move(BesidePosition(main->frameGeometry(), frameGeometry().size(),
                            main->screen()->availableGeometry()));
    }
    QDialog::showEvent(event);
}

void FPract::BuildControls()
{
    auto *layout = new QVBoxLayout(this);

    etNum = WrappedLabel("EtNum", this);
    QFont bold = QApplication::font(etNum); // at 100 %
    bold.setBold(true);
    SetScaledFont(etNum, bold);
    layout->addWidget(etNum);

    etEnunciado = WrappedLabel("EtEnunciado", this);
    etEnunciado->setFrameShape(QFrame::StyledPanel);
    etEnunciado->setMargin(Twips(90));
    etEnunciado->setMinimumWidth(Twips(8100)); // the window's width, within what the layout needs
    etEnunciado->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FillBackground(etEnunciado, QColor(0xFF, 0xFF, 0xE0));
    layout->addWidget(etEnunciado);

    answers = new QWidget(this);
    layout->addWidget(answers);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto addButton = [&](const char *name, const QString &caption, void (FPract::*slot)()) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(QString(caption).remove(u'&'));
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    btComprobar = addButton("BtComprobar", QStringLiteral("&Comprobar"), &FPract::Check);
    btComprobar->setDefault(true);
    btSolucion = addButton("BtSolucion", QStringLiteral("Ver &solución"), &FPract::ShowSolution);
    btEsquema = addButton("BtEsquema", QStringLiteral("Ver en el &esquema"), &FPract::ShowSketch);
    btOtro = addButton("BtOtro", QStringLiteral("&Otro ejercicio"), &FPract::Next);
    buttons->addStretch();
    btCerrar = addButton("BtCerrar", QStringLiteral("Ce&rrar"), &FPract::reject);

    etSolucion = WrappedLabel("EtSolucion", this);
    etSolucion->setFrameShape(QFrame::StyledPanel);
    etSolucion->setMargin(Twips(90));
    etSolucion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FillBackground(etSolucion, QColor(0xF2, 0xF2, 0xF2));
    solutionArea = new SolutionArea(this);
    solutionArea->setObjectName(QStringLiteral("SolucionArea"));
    solutionArea->setWidgetResizable(true);
    solutionArea->setFrameShape(QFrame::NoFrame);
    solutionArea->setWidget(etSolucion);
    solutionArea->hide();
    layout->addWidget(solutionArea);

    etAciertos = WrappedLabel("EtAciertos", this);
    SetScaledFont(etAciertos, bold);
    layout->addWidget(etAciertos);

    layout->addWidget(BuildSeriesControls());

    etEstado = WrappedLabel("EtEstado", this);
    layout->addWidget(etEstado);
    layout->addStretch();
}

// The series as a worksheet's: the families and options the worksheet window offers, the
// fluid, the seed, and the margin of the answers.
QWidget *FPract::BuildSeriesControls()
{
    auto *group = new QGroupBox(QStringLiteral("Serie de ejercicios"), this);
    group->setObjectName(QStringLiteral("PSerie"));
    auto *form = new QGridLayout(group);

    auto *families = new QGridLayout;
    families->setHorizontalSpacing(Twips(360));
    for (int f = 0; f < kFamilyCount; ++f) {
        const auto family = static_cast<ProblemFamily>(f);
        auto *column = new QVBoxLayout;
        column->setSpacing(Twips(30));
        const QChar letter = FamilyLetter(family);
        auto *box = new QCheckBox(QString::fromUtf16(kFamilyCaptions[f]), group);
        box->setObjectName(QStringLiteral("ChFam%1").arg(letter));
        box->setChecked(true);
        box->setAccessibleName(box->text());
        QFont bold = QApplication::font(box); // at 100 %
        bold.setBold(true);
        SetScaledFont(box, bold);
        column->addWidget(box);
        seriesChain << box;
        const QStringList options = SplitOptions(Family(family).options);
        for (int k = 1; k <= options.size(); ++k) {
            // An option whose printed data cannot give every answer is no exercise to practise.
            if (!OnWorksheets(family, k))
                continue;
            const QString caption = OptionCaption(family, k);
            auto *option = new QCheckBox(caption, group);
            option->setObjectName(QStringLiteral("ChOp%1%2").arg(letter).arg(k));
            option->setProperty("option", k);
            option->setChecked(true);
            option->setAccessibleName(caption);
            option->setAccessibleDescription(box->text());
            option->setContentsMargins(Twips(300), 0, 0, 0);
            column->addWidget(option);
            optionBoxes[static_cast<std::size_t>(f)] << option;
            seriesChain << option;
            connect(box, &QCheckBox::toggled, option, &QCheckBox::setEnabled);
        }
        column->addStretch();
        familyBoxes[static_cast<std::size_t>(f)] = box;
        families->addLayout(column, f / 2, f % 2);
    }
    form->addLayout(families, 0, 0, 1, 4);

    auto addField = [&](int row, int column, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, group);
        label->setBuddy(field);
        // A character of room: some desktops draw a condensed font wider than it measures.
        // Measured with the font at 100 %, on the program's scale.
        label->setMinimumWidth(ScaledPixels(
            label->sizeHint().width() + label->fontMetrics().averageCharWidth(), this));
        field->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
        form->addWidget(label, row, column);
        form->addWidget(field, row, column + 1);
        seriesChain << field;
    };

    lstFluido = new QComboBox(group);
    lstFluido->setObjectName(QStringLiteral("LstFluido"));
    lstFluido->addItems(FluidChoices(tables.fluids));
    addField(1, 0, QStringLiteral("&Fluido:"), lstFluido);

    idSemilla = new QLineEdit(group);
    idSemilla->setObjectName(QStringLiteral("IdSemilla"));
    idSemilla->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), this));
    idSemilla->setText(
        QString::number(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())));
    idSemilla->setAccessibleDescription(
        QStringLiteral("La misma semilla da a toda la clase la misma serie"));
    addField(1, 2, QStringLiteral("Se&milla:"), idSemilla);

    // As the worksheet window's question banks take it.
    idTol = new QSpinBox(group);
    idTol->setObjectName(QStringLiteral("IdTolerancia"));
    idTol->setRange(0, int(kMaxTolerance));
    idTol->setValue(int(SheetSettings().tolerance));
    idTol->setSuffix(QStringLiteral(" %"));
    idTol->setAccessibleDescription(
        QStringLiteral("Lo que una respuesta puede apartarse de la solución"));
    addField(2, 0, QStringLiteral("&Tolerancia:"), idTol);

    lstG = new QComboBox(group);
    lstG->setObjectName(QStringLiteral("LstG"));
    lstG->addItems(GravityChoices());
    lstG->setCurrentIndex(kDefaultGravityChoice);
    addField(2, 2, QStringLiteral("&g:"), lstG);

    auto *hint =
        new QLabel(QStringLiteral("Los cambios de la serie valen desde «Otro ejercicio»."), group);
    form->addWidget(hint, 3, 0, 1, 4);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    return group;
}

std::optional<SheetSettings> FPract::Settings() const
{
    const std::optional<std::uint32_t> seed = ReadSeed(idSemilla->text());
    if (!seed)
        return std::nullopt;
    SheetSettings settings;
    settings.count = kMaxExercises;
    for (std::size_t f = 0; f < optionBoxes.size(); ++f) {
        if (!familyBoxes[f]->isChecked())
            continue;
        for (QCheckBox *option : optionBoxes[f])
            if (option->isChecked())
                settings.options[f] << option->property("option").toInt();
    }
    ChooseFluid(lstFluido->currentIndex(), tables.fluids, settings);
    settings.g = kSheetGravities[static_cast<std::size_t>(lstG->currentIndex())];
    settings.seed = *seed;
    return settings;
}

void FPract::Next()
{
    const std::optional<SheetSettings> settings = Settings();
    if (!settings) {
        desktop.ShowMessage(this,
                            QStringLiteral("La semilla debe ser un número entero entre 0 y "
                                           "4294967295"),
                            QString::fromUtf16(kSheetRefusalTitle));
        idSemilla->setFocus();
        return;
    }
    const SheetOutcome outcome = series.Next(*settings);
    if (outcome != SheetOutcome::Composed) {
        desktop.ShowMessage(this, SheetRefusal(outcome), QString::fromUtf16(kSheetRefusalTitle));
        return;
    }
    ShowExercise();
}

void FPract::ShowExercise()
{
    const PracticeExercise &exercise = series.Current();
    idSemilla->setText(QString::number(exercise.seed));
    etNum->setText(
        QStringLiteral("Ejercicio %1 de la semilla %2").arg(exercise.number).arg(exercise.seed));
    etEnunciado->setText(exercise.problem.Statement);
    etSolucion->clear();
    solutionArea->hide();
    etAciertos->setText(series.ScoreText());
    etEstado->setText(CompositionNote(series.Dropped(), series.LeftOut()));

    // A field for each asked quantity: "E =" [   ] "N" and its verdict.
    delete answers;
    answers = new QWidget(this);
    static_cast<QVBoxLayout *>(layout())->insertWidget(2, answers); // under the statement
    auto *answersGrid = new QGridLayout(answers);
    answersGrid->setContentsMargins(0, 0, 0, 0);
    answersGrid->setColumnStretch(4, 1);
    answerFields.clear();
    verdictLabels.clear();
    int row = 0;
    for (const SolvedQuantity &quantity : AskedQuantities(exercise.solution)) {
        auto *label = new QLabel(quantity.symbol + QStringLiteral(" ="), answers);
        label->setObjectName(QStringLiteral("EtResp%1").arg(row + 1));
        auto *field = new QLineEdit(answers);
        field->setObjectName(QStringLiteral("IdResp%1").arg(row + 1));
        field->setFixedWidth(Twips(1400, this));
        field->setAccessibleName(QStringLiteral("%1 (%2)").arg(quantity.symbol, quantity.unit));
        label->setBuddy(field);
        auto *unit = new QLabel(quantity.unit, answers);
        unit->setObjectName(QStringLiteral("EtUnid%1").arg(row + 1));
        auto *verdict = new QLabel(answers);
        verdict->setObjectName(QStringLiteral("EtVered%1").arg(row + 1));
        // Its own size on the program's scale: a verdict made while the window is open must not
        // follow the window's font as well when the scale changes.
        QFont bold = QApplication::font(verdict);
        bold.setBold(true);
        SetScaledFont(verdict, bold);
        answersGrid->addWidget(label, row, 0, Qt::AlignRight);
        answersGrid->addWidget(field, row, 1);
        answersGrid->addWidget(unit, row, 2);
        answersGrid->addWidget(verdict, row, 3);
        answerFields << field;
        verdictLabels << verdict;
        ++row;
    }
    if (isVisible())
        answers->show(); // now, so that its first field can take the focus
    ChainTabs();
    if (!answerFields.isEmpty())
        answerFields.first()->setFocus();
    Announce(this, etNum->text() + QStringLiteral(". ") + exercise.problem.Statement);
}

void FPract::Check()
{
    if (!series.HasExercise())
        return;
    QStringList typed;
    for (const QLineEdit *field : answerFields)
        typed << field->text();
    const QList<Verdict> verdicts = series.Check(typed, idTol->value());
    QStringList heard;
    for (qsizetype k = 0; k < verdicts.size() && k < verdictLabels.size(); ++k) {
        const QString text = VerdictText(verdicts[k]);
        verdictLabels[k]->setText(text);
        SetColour(verdictLabels[k], QPalette::WindowText, VerdictColour(verdicts[k]));
        answerFields[k]->setAccessibleDescription(text);
        heard << AskedQuantities(series.Current().solution)[k].symbol + QStringLiteral(": ") + text;
    }
    etAciertos->setText(series.ScoreText());
    Announce(this, heard.join(QStringLiteral(". ")));
}

void FPract::ShowSolution()
{
    if (!series.HasExercise())
        return;
    series.ShowSolution();
    etSolucion->setText(WorkedSolution(series.Current().solution));
    auto *area = static_cast<SolutionArea *>(solutionArea);
    area->Cap(0);
    solutionArea->show();
    // The window grows to show it, as far as its screen's available area allows; past that the
    // solution scrolls.
    if (!isFullScreen()) {
        const QRect screenArea = screen()->availableGeometry();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const int top = std::max(screenArea.top(), geometry().top() - frame.top());
        const int room = screenArea.bottom() + 1 - top - frame.top() - frame.bottom();
        const int needed = layout()->totalHeightForWidth(width());
        if (needed > room) {
            const int rest = needed - etSolucion->heightForWidth(solutionArea->width());
            int cap = std::max(room - rest, 3 * fontMetrics().height());
            area->Cap(cap);
            // What the rest of the window asks may change with the area's: once more, exactly.
            layout()->activate();
            const int asked = std::max(layout()->totalHeightForWidth(width()),
                                       layout()->totalMinimumSize().height());
            if (asked > room)
                area->Cap(std::max(cap - (asked - room), fontMetrics().height()));
            resize(width(), room);
            KeepOnScreen(this);
        }
    }
    Announce(this, etSolucion->text());
}

void FPract::ShowSketch()
{
    if (!series.HasExercise() || !showInSketch)
        return;
    showInSketch(series.Current().sketch);
    // The main window's study keeps the program's g.
    if (series.Settings().g != kGravity) {
        etEstado->setText(QStringLiteral("La ventana principal calcula con ") +
                          WithDecimalComma(DataLine(kGravity).mid(7)));
        Announce(this, etEstado->text());
    }
}

// Reading order: the answers, the buttons, then the series.
void FPract::ChainTabs()
{
    QList<QWidget *> chain(answerFields.begin(), answerFields.end());
    chain << btComprobar << btSolucion << btEsquema << btOtro << btCerrar << seriesChain;
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

} // namespace taluv
