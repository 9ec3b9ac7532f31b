// The framework widgets the shell builds on, in one place: while some are
// still stand-ins (app/FrameworkStandIns.h), this header names which.
#pragma once

#include "app/FrameworkStandIns.h"

namespace Shell {

using HybridWidget = QVWidgetsStandIn::HybridWidget;
using MenuButton = QVWidgetsStandIn::MenuButton;
using CommunityButton = QVWidgetsStandIn::CommunityButton;
using MoreAppsButton = QVWidgetsStandIn::MoreAppsButton;
using AboutDialog = QVWidgetsStandIn::AboutDialog;
using AppServices = QVWidgetsStandIn::AppServices;

// The kinds of reminder the application object schedules.
enum ReminderKind { RateReminder = 0, TellReminder = 1, RateOrTellReminder = 2 };

} // namespace Shell
