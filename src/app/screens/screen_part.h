#pragma once
// A screen or an overlay as one part: which inputs it takes and what they do, what it
// updates once per frame, and what it draws. The main loop knows screens only through
// this; app/screens/screens.cpp lists them. What a part's inputs ask for is its own type
// (app/screens/acting_part.h): nothing here grows with a new screen. Main thread only.
#include "app/input/key_targets.h"
#include "app/input/press.h"
#include "core/game_state.h"
#include "player/settings.h"
#include "render/frame.h"
#include "render/board/scene.h"

namespace velmora {

class ScreenPart : public LayerSource {
public:
    virtual ~ScreenPart() = default;

    // Start-up, once the font is loaded: the part's own drawables, if it keeps any.
    virtual void build(const Scene&) {}

    // A screen: whether it is the one shown, given the screen the game's variables name
    // (`currentLevel`, `selectionOpen`); the first listed screen that says yes is shown.
    // An overlay: whether it is shown over `shown`, the screen that is.
    virtual bool shownWhen(Screen) const { return false; }
    virtual bool shownOver(const ScreenPart&) const { return false; }

    // An overlay (or a screen) that covers the whole scene with opaque pixels: nothing under
    // it would show, so nothing under it is drawn (the software renderer's time goes to
    // pixels).
    virtual bool hidesEverythingUnder() const { return false; }

    // A press (for a mouse button, with where it landed): a part that binds it carries out
    // what it binds it to and says true. An overlay that takes a press takes it from the
    // parts underneath.
    virtual bool take(const Press&, KeyboardLayout, const KeyTargets&) { return false; }
    // The pointer moved to `at` (scene units), or a button was pressed there: a part that
    // highlights what is under the pointer does it here. Not an input press: no cool-down.
    virtual void pointAt(sf::Vector2f /*at*/, const KeyTargets&) {}
    // Whether typed characters (Input::text) reach it; only a part that says so sees them.
    virtual bool readsText() const { return false; }
    // Whether a press starts the input cool-down and waits for its end. A part where keys
    // draw rather than move (the editor) takes each press as it comes: a key pressed just
    // after typed text is never lost.
    virtual bool coolsDown() const { return true; }
    // A mouse button let go at `at` (scene units), on the shown screen: a drag ends.
    virtual void releaseAt(Input /*button*/, sf::Vector2f /*at*/) {}
    // A part waiting for any one input (a key to bind) takes it whole here, before any
    // binding is asked; false when it waits for none.
    virtual bool capture(Input, const KeyTargets&) { return false; }
    // A handled press goes by while the part is shown, whoever takes it. A panel that showed
    // itself unasked closes here and takes nothing: the press does what it does without it.
    virtual void pressGoesBy() {}

    // Once per frame, for every part, shown or not, before the shown one is chosen: a part
    // that shows at a moment of its own (a win, a first level) notes here what happened.
    virtual void follow(const FrameInfo&) {}

    // Once per frame, before anything is drawn: the shown screen, then each overlay shown
    // over it. Texts are rebuilt here when what they show has changed; an overlay may also
    // decide here that it is no longer shown.
    virtual void update(Scene&, const FrameInfo&, const ScreenPart& /*shown*/) {}

    // Whatever the part keeps, back to how the process starts (tests).
    virtual void reset() {}
};

} // namespace velmora
