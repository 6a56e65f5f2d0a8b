/*
 * Defines the global MainView, null until a view is assigned.
 */
#include "view.h"

TMainView* MainView = nullptr;
