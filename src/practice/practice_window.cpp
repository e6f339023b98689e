// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practice_window.h"

#include "practice/solution_area.h"

#include "platform/desktop.h"
#include "practice/practice_record.h"
#include "problems/option_chooser.h"
#include "windows/accessibility.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"
#include "windows/look.h"
#include "windows/window_scale.h"
#include "worksheet/exercise_hints.h"
#include "worksheet/series_controls.h"
#include "worksheet/sheet_arguments.h"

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

// Green for a right answer, red for a wrong number or unit. The other verdicts leave the switch
// and take the dark blue at the end.
QColor VerdictColour(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return QColor(0x00, 0x80, 0x00);
    case Verdict::Wrong:
    case Verdict::WrongUnit:
        return QColor(0xC0, 0x00, 0x00);
    case Verdict::OtherScale:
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
    // With plain text, a "<" in a statement or solution is shown as it is, where automatic
    // detection could take the text for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QPoint BesidePosition(const QRect &mainFrame, const QSize &size, const QRect &area)
{
    // QRect::right() is the last pixel inside, hence the + 1. With a main frame 800 wide from x =
    // 100, a gap of 8, a window 600 wide and a screen 1920 wide from 0, left is min(908, 1320) =
    // 908. On a screen 1280 wide it is 680, over the main window.
    const int gap = Twips(120);
    // The outer max is applied last, so a window wider than the area starts at its left edge and
    // not off the screen. The top follows the same rule and keeps the title bar in view.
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
    // Closing the window destroys it, by the Cerrar button too, so a pointer to it must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    UseProgramAccessibility();
    setWindowTitle(QStringLiteral("Practicar"));
    setAccessibleName(windowTitle());
    setModal(false);
    SetScaledFont(this, ProgramFont(kProgramTextPixels));
    // The order matters: Next reads the series controls and fills the labels, so they must all
    // exist. The first exercise is therefore prepared before the window is shown.
    BuildControls();
    Next();
}

void FPract::showEvent(QShowEvent *event)
{
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    // The window is placed once, and later shows leave it where the student moved it. Without a
    // parent window or its screen the flag stays false, and the next show tries again.
    if (!placed && main && main->screen()) {
        placed = true;
        // The size must be settled first, because the position depends on how wide and high the
        // window is.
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
    SetScaledFont(etNum, ProgramFont(kProgramTextPixels, true)); // at 100 %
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
    etFallo = WrappedLabel("EtFallo", this);
    etFallo->hide();
    layout->addWidget(etFallo);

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
    // Enter in an answer field therefore checks the answers.
    btComprobar->setDefault(true);
    btPista = addButton("BtPista", QStringLiteral("&Pista"), &FPract::ShowHint);
    btSolucion = addButton("BtSolucion", QStringLiteral("Ver &solución"), &FPract::ShowSolution);
    btEsquema = addButton("BtEsquema", QStringLiteral("Ver en el &esquema"), &FPract::ShowSketch);
    btOtro = addButton("BtOtro", QStringLiteral("&Otro ejercicio"), &FPract::Next);
    buttons->addStretch();
    btCerrar = addButton("BtCerrar", QStringLiteral("Ce&rrar"), &FPract::reject);

    etPista = WrappedLabel("EtPista", this);
    etPista->setFrameShape(QFrame::StyledPanel);
    etPista->setMargin(Twips(90));
    etPista->hide();
    layout->addWidget(etPista);

    etSolucion = WrappedLabel("EtSolucion", this);
    etSolucion->setFrameShape(QFrame::StyledPanel);
    etSolucion->setMargin(Twips(90));
    etSolucion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FillBackground(etSolucion, QColor(0xF2, 0xF2, 0xF2));
    // The solution sits in a scrolling area so that ShowSolution can limit its height. Being
    // resizable, the area makes the label follow its width and wrap its lines again.
    solutionArea = new SolutionArea(this);
    solutionArea->setObjectName(QStringLiteral("SolucionArea"));
    solutionArea->setWidgetResizable(true);
    solutionArea->setFrameShape(QFrame::NoFrame);
    solutionArea->setWidget(etSolucion);
    solutionArea->hide();
    layout->addWidget(solutionArea);
    // The statement and the solution in the program's decimal mark.
    connect(&DecimalComma::Program(), &DecimalComma::changed, this, [this] {
        // There may be no exercise yet, if the first series was refused.
        if (!series.HasExercise())
            return;
        etEnunciado->setText(ShownText(series.Current().problem.Statement));
        // isHidden tells whether the area itself was hidden, so the solution is also renewed while
        // the whole window is out of sight. One not asked for stays empty.
        if (!solutionArea->isHidden())
            etSolucion->setText(ShownText(WorkedSolution(series.Current().solution)));
    });

    etAciertos = WrappedLabel("EtAciertos", this);
    SetScaledFont(etAciertos, ProgramFont(kProgramTextPixels, true));
    layout->addWidget(etAciertos);

    // The record to hand in: the name is asked each time, never kept for the next pupil.
    auto *record = new QHBoxLayout;
    layout->addLayout(record);
    auto *nameLabel = new QLabel(QStringLiteral("&Nombre:"), this);
    idNombre = new QLineEdit(this);
    idNombre->setObjectName(QStringLiteral("IdNombre"));
    idNombre->setAccessibleName(QStringLiteral("Nombre"));
    nameLabel->setBuddy(idNombre);
    record->addWidget(nameLabel);
    record->addWidget(idNombre, 1);
    btResultados = new QPushButton(QStringLiteral("Guardar res&ultados..."), this);
    btResultados->setObjectName(QStringLiteral("BtResultados"));
    btResultados->setAccessibleName(QStringLiteral("Guardar resultados..."));
    // Otherwise this button would become the default on taking the focus, and Enter would act on
    // it and not on Comprobar.
    btResultados->setAutoDefault(false);
    record->addWidget(btResultados);
    connect(btResultados, &QPushButton::clicked, this, &FPract::SaveResults);

    layout->addWidget(BuildSeriesControls());

    etEstado = WrappedLabel("EtEstado", this);
    layout->addWidget(etEstado);
    layout->addStretch();
}

void FPract::Next()
{
    // Both refusals, of the seed and of the series, return before ShowExercise, so the exercise on
    // screen and the answers typed so far stay as they are.
    const std::optional<SheetSettings> settings = Settings();
    if (!settings) {
        desktop.ShowMessage(this, QString::fromUtf16(kSeedRefusal),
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
    // The field must follow the running seed. When a series passes from seed 7 to 8, a field still
    // showing 7 would not match the running series, and the next press would go back to the first
    // exercise of 7.
    idSemilla->setText(QString::number(exercise.seed));
    etNum->setText(
        QStringLiteral("Ejercicio %1 de la semilla %2").arg(exercise.number).arg(exercise.seed));
    etEnunciado->setText(ShownText(exercise.problem.Statement));
    etSolucion->clear();
    solutionArea->hide();
    etPista->clear();
    etPista->hide();
    etFallo->clear();
    etFallo->hide();
    etAciertos->setText(series.ScoreText());
    etEstado->setText(CompositionNote(series.Dropped(), series.LeftOut()));

    // A field for each asked quantity: "E =" [   ] "N" and its verdict.
    delete answers;
    // Deleting the old container destroyed its fields and labels as well, so the pointers in
    // answerFields and verdictLabels are invalid until both lists are cleared below. Nothing in
    // between may read them.
    answers = new QWidget(this);
    static_cast<QVBoxLayout *>(layout())->insertWidget(2, answers); // under the statement
    auto *answersGrid = new QGridLayout(answers);
    answersGrid->setContentsMargins(0, 0, 0, 0);
    // Column 4 holds nothing and takes the spare width, which keeps the label, field, unit and
    // verdict together on the left.
    answersGrid->setColumnStretch(4, 1);
    answerFields.clear();
    verdictLabels.clear();
    int row = 0;
    // One row per quantity, in the order of AskedQuantities. Check pairs fields, verdicts and
    // labels by this order.
    for (const SolvedQuantity &quantity : AskedQuantities(exercise.solution)) {
        auto *label = new QLabel(quantity.symbol + QStringLiteral(" ="), answers);
        label->setObjectName(QStringLiteral("EtResp%1").arg(row + 1));
        // A screen reader speaks the label of a field: it says what to type and in what unit.
        const QString heard = quantity.symbol + QStringLiteral(", ") + UnitInWords(quantity.unit);
        label->setAccessibleName(heard);
        auto *field = new QLineEdit(answers);
        field->setObjectName(QStringLiteral("IdResp%1").arg(row + 1));
        field->setFixedWidth(Twips(1400, this));
        field->setAccessibleName(heard);
        label->setBuddy(field);
        auto *unit = new QLabel(quantity.unit, answers);
        unit->setObjectName(QStringLiteral("EtUnid%1").arg(row + 1));
        auto *verdict = new QLabel(answers);
        verdict->setObjectName(QStringLiteral("EtVered%1").arg(row + 1));
        // Its own size on the program's scale: a verdict made while the window is open must not
        // follow the window's font as well when the scale changes.
        SetScaledFont(verdict, ProgramFont(kProgramTextPixels, true));
        answersGrid->addWidget(label, row, 0, Qt::AlignRight);
        answersGrid->addWidget(field, row, 1);
        answersGrid->addWidget(unit, row, 2);
        answersGrid->addWidget(verdict, row, 3);
        answerFields << field;
        verdictLabels << verdict;
        ++row;
    }
    // A child added to a visible window stays hidden until it is shown. While the constructor runs
    // this is not needed, because the children appear with the window.
    if (isVisible())
        answers->show(); // now, so that its first field can take the focus
    // The old fields are gone, so the tab order has to be linked again through the new ones.
    ChainTabs();
    if (!answerFields.isEmpty())
        answerFields.first()->setFocus();
    Announce(this, etNum->text() + QStringLiteral(". ") + etEnunciado->text());
}

void FPract::Check()
{
    if (!series.HasExercise())
        return;
    QStringList typed;
    for (const QLineEdit *field : answerFields)
        typed << field->text();
    // The text goes on as typed, with the tolerance of this moment. Judging, recording and scoring
    // are all done inside this call.
    const QList<Verdict> verdicts = series.Check(typed, idTol->value());
    // The same list the series judged against, so index k means the same quantity in verdicts,
    // labels and fields.
    const QList<SolvedQuantity> asked = AskedQuantities(series.Current().solution);
    QStringList heard;
    for (qsizetype k = 0; k < verdicts.size() && k < verdictLabels.size(); ++k) {
        const QString text = VerdictText(verdicts[k], asked[k].unit);
        verdictLabels[k]->setText(text);
        SetColour(verdictLabels[k], QPalette::WindowText, VerdictColour(verdicts[k]));
        // The verdict becomes the field's description too, so that assistive technology can give
        // it with the field and not only in the announcement.
        answerFields[k]->setAccessibleDescription(text);
        heard << asked[k].symbol + QStringLiteral(": ") + text;
    }
    // This must come after Check, as it looks at the last check in the record. An empty result
    // also hides the note of an earlier check.
    const QString slip = series.SlipOfLastCheck(idTol->value());
    etFallo->setText(slip);
    etFallo->setVisible(!slip.isEmpty());
    if (!slip.isEmpty())
        heard << slip;
    etAciertos->setText(series.ScoreText());
    Announce(this, heard.join(QStringLiteral(". ")));
}

void FPract::ShowSolution()
{
    if (!series.HasExercise())
        return;
    series.ShowSolution();
    etSolucion->setText(ShownText(WorkedSolution(series.Current().solution)));
    auto *area = static_cast<SolutionArea *>(solutionArea);
    // The cap is set anew on each press and before measuring, so the heights below do not start
    // from the one chosen for an earlier solution.
    area->Cap(0);
    solutionArea->show();
    // The window grows to show it, as far as its screen's available area allows; past that the
    // solution scrolls.
    if (!isFullScreen()) {
        const QRect screenArea = screen()->availableGeometry();
        // Before the native window exists there are no frame margins to ask for, and zero margins
        // are used.
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const int top = std::max(screenArea.top(), geometry().top() - frame.top());
        // The height left for the contents, without the frame. With a screen ending at pixel 1039,
        // contents starting at 130 and a frame of 30 above and 8 below, top is 100 and room is
        // 1040 - 100 - 30 - 8 = 902.
        const int room = screenArea.bottom() + 1 - top - frame.top() - frame.bottom();
        // The labels wrap, so the height needed depends on the width and has to be asked for the
        // present one.
        const int needed = layout()->totalHeightForWidth(width());
        if (needed > room) {
            // What everything but the solution takes. With 1100 needed and a solution of 400, rest
            // is 700; a room of 902 leaves a cap of 202. The cap does not go below three lines of
            // text, even if that exceeds the room.
            const int rest = needed - etSolucion->heightForWidth(solutionArea->width());
            int cap = std::max(room - rest, 3 * fontMetrics().height());
            area->Cap(cap);
            // What the rest of the window asks may change with the area's: once more, exactly.
            layout()->activate();
            // Takes the larger of the two heights, since the layout's minimum may exceed its
            // height for this width. If this gives 912 against a room of 902, the cap of 202 drops
            // by 10 to 192, with one line of text as the floor.
            const int asked = std::max(layout()->totalHeightForWidth(width()),
                                       layout()->totalMinimumSize().height());
            if (asked > room)
                area->Cap(std::max(cap - (asked - room), fontMetrics().height()));
            resize(width(), room);
            // Even with the solution at its least, the rest does not fit at this step: the window
            // takes the step below, as it would have at its start.
            if (layout()->totalMinimumSize().height() > room)
                if (WindowScale *scale = ProgramWindowScale())
                    scale->FitAgain(this);
            KeepOnScreen(this);
        }
    }
    Announce(this, etSolucion->text());
}

void FPract::ShowHint()
{
    if (!series.HasExercise())
        return;
    series.ShowHint();
    const ExerciseData &data = series.Current().data;
    // The hint depends on the family and the option, not on this exercise's numbers. The panel
    // shows a line for each step, and the announcement joins them with full stops.
    etPista->setText(HintLines(data.family, data.option).join(u'\n'));
    etPista->show();
    Announce(this, QStringLiteral("Pista: ") +
                       HintLines(data.family, data.option).join(QStringLiteral(". ")));
}

void FPract::ShowSketch()
{
    // The callback may be unset, and then the button does nothing.
    if (!series.HasExercise() || !showInSketch)
        return;
    showInSketch(series.Current().sketch);
    // The main window comes forward with the exercise; this window moves beside it when it
    // covers it and the screen has room, and otherwise stays where the student put it.
    if (QWidget *main = parentWidget() ? parentWidget()->window() : nullptr) {
        main->raise();
        main->activateWindow();
        const QRect mainFrame = main->frameGeometry();
        // The window is moved only when the two overlap, so a position the student chose clear of
        // the main window is respected.
        if (frameGeometry().intersects(mainFrame) && main->screen()) {
            const QPoint beside = BesidePosition(mainFrame, frameGeometry().size(),
                                                 main->screen()->availableGeometry());
            // BesidePosition may be pushed back over the main window by the screen's edge. Then a
            // move would not uncover it, so it is not made.
            if (!QRect(beside, frameGeometry().size()).intersects(mainFrame))
                move(beside);
        }
    }
    // The main window's study keeps the program's g.
    if (series.Settings().g != kGravity) {
        // The sketch carries the mass, densities and names but not g, so the main window's forces
        // can differ from this exercise's. The student is told which g is used there.
        etEstado->setText(QStringLiteral("La ventana principal calcula con g = ") +
                          WithDecimalComma(GravityText(kGravity)) + QStringLiteral(" m/s²"));
        Announce(this, etEstado->text());
    }
}

// Reading order: the answers, the buttons, then the series.
void FPract::ChainTabs()
{
    // Rebuilt for each exercise, because the answer fields are new each time while the buttons and
    // series controls stay the same.
    QList<QWidget *> chain(answerFields.begin(), answerFields.end());
    chain << btComprobar << btPista << btSolucion << btEsquema << btOtro << btCerrar << idNombre
          << btResultados << seriesChain;
    // setTabOrder links one pair at a time, so each widget is joined to the one before it, and the
    // pairs must be set from first to last.
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

} // namespace taluv
