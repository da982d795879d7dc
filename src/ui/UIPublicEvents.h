/*
 * Gives the interface one program-wide set of events: a listener subscribes to an event, and the
 * code that causes the moment calls the matching `Fire` method, so neither has to know the other.
 * Only the opening and closing of a window carry data, the window's type.
 */
#pragma once

#include "engine/core/Event.h"
#include "ui/windows/WindowType.h"

namespace Brimo {

/// Where the interface announces the moments that have a sound, without knowing who listens.
class UIPublicEvents {
public:
    // Being `static inline`, each event is a single object shared by every source file that
    // includes this header, and needs no instance of the class.
    static inline Event<> OnUIButtonClicked;
    static inline Event<WindowType> OnUIWindowOpen;
    static inline Event<WindowType> OnUIWindowClose;
    static inline Event<> OnUIStarAppeared;
    static inline Event<> OnUIUpgradeSphere;
    static inline Event<> OnUICoinsAdded;
    static inline Event<> OnUITicketsAdded;
    static inline Event<> OnUIXpAdded;
    static inline Event<> OnUISphereUnlocked;
    static inline Event<> OnUIStarCountNo;
    static inline Event<> OnUIStarCountGo;
    static inline Event<> OnUIButtonHighlight;

    // Each event has one such method, which raises it directly. The first three keep the "On" of
    // the event in their names and the rest drop it, which matters when searching for callers.
    static void FireOnUIButtonClicked() { OnUIButtonClicked.Raise(); }
    static void FireOnUIWindowOpen(WindowType windowType) { OnUIWindowOpen.Raise(windowType); }
    static void FireOnUIWindowClose(WindowType windowType) { OnUIWindowClose.Raise(windowType); }
    static void FireUIStarAppeared() { OnUIStarAppeared.Raise(); }
    static void FireUIUpgradeSphere() { OnUIUpgradeSphere.Raise(); }
    static void FireUICoinsAdded() { OnUICoinsAdded.Raise(); }
    static void FireUITicketsAdded() { OnUITicketsAdded.Raise(); }
    static void FireUIXpAdded() { OnUIXpAdded.Raise(); }
    static void FireUISphereUnlocked() { OnUISphereUnlocked.Raise(); }
    static void FireUIStarCountNo() { OnUIStarCountNo.Raise(); }
    static void FireUIStarCountGo() { OnUIStarCountGo.Raise(); }
    static void FireUIButtonHighlight() { OnUIButtonHighlight.Raise(); }
};

}  // namespace Brimo
