#pragma once

class SceneHome;

// The search of the home scene's automatic popups in their fixed order: event notices, offers and
// the one-time guides on the home icons. Each feature answers its own test through the registries;
// a feature nobody built is never due. Tests marked for it need the scene entered from a level or
// an event, not at start-up. Opens the first that is due and opens; a due popup that cannot open
// (its screen not built, or its build failing) is passed over. True when one opened.
bool openDueHomePopup(SceneHome& home);

// Hands the home scene this search, and the quest its reward pane.
void registerHomeAutoPopups();
