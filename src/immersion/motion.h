#pragma once

#include "immersion/results_view.h"
#include "immersion/sketch_geometry.h"

#include <QString>

#include <optional>

namespace taluv {

class Study;

// What one tick changes besides the solid's place: the text of IdDs and the results.
struct TickOutcome
{
    std::optional<QString> dsText;
    std::optional<ResultsView> view;
};

// The motion of the solid in the sketch. `running` is the state of the timer Crono: the window
// starts or stops its timer to match after every call.
class Motion
{
public:
    double top = sketch::kSolidDrawnTop;              // twips, the solid's top edge
    double forceIconTop = sketch::kForceIconDrawnTop; // twips, the top edge of ImWL
    int step = 0;                                     // twips per tick, +10 down, -10 up
    bool running = false;

    double Bottom() const { return top + sketch::kSolidHeight; }

    // After an acceptance: towards the study's restTop, unless it is already within 10 twips.
    void StartMotion(const Study &study);
    void Down(Study &study);         // Dwn
    void Up(Study &study);           // Up
    void Stop() { running = false; } // para

    // One tick of the timer. In the manual motion the depth gives Ds (written into IdDs) and the
    // results follow; dfText and mText are the texts of IdDl and IdM.
    TickOutcome MotionTick(Study &study, const QString &dfText, const QString &mText);

private:
    bool AtRest(const Study &study) const;
};

} // namespace taluv
