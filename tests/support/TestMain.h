// main() for the test executables.
//
// Each runs its test object inside a temporary home and a temporary current
// folder made before the application object, so that nothing a test writes
// reaches the real user's folders, and with the application name the program
// uses, so that folders and setting keys have their real form. Every site
// setting (SiteSettings.h) points at a closed loopback port, so that no test
// reaches a service someone runs on the default port; tests that want a
// service start their own (LoopbackService) and point the settings at it.
// In a sanitized build a report of any process the test started fails the
// test executable, even when every test function passed.
#pragma once

#include "support/SiteSettings.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QtTest>

#define ORVANTA_TEST_MAIN_WITH(AppType, TestObject, ...)                                           \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestSupport::TempHome home;                                                                \
        TestSupport::TempCurrentDir currentDir;                                                    \
        TestSupport::ChildSanitizerReports childReports;                                           \
        AppType app(argc, argv __VA_ARGS__);                                                       \
        QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));                          \
        QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));                          \
        TestSupport::pointSitesAt(TestSupport::closedPortUrl());                                   \
        int result = 0;                                                                            \
        {                                                                                          \
            TestObject test;                                                                       \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            result = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        /* The test object's services have stopped: their reports are in. */                      \
        return childReports.report() > 0 && result == 0 ? 1 : result;                              \
    }

// Tests of libraries without widgets.
#define ORVANTA_TEST_MAIN(TestObject) ORVANTA_TEST_MAIN_WITH(QCoreApplication, TestObject)
// Tests that build widgets (headless, on the offscreen platform).
#define ORVANTA_GUI_TEST_MAIN(TestObject) ORVANTA_TEST_MAIN_WITH(QApplication, TestObject)
// Tests that need the program's own application object: include
// "widgets/App.h" first.
#define ORVANTA_APP_TEST_MAIN(TestObject)                                                          \
    ORVANTA_TEST_MAIN_WITH(QVWidgets::App, TestObject, , QStringLiteral("Velmora"),               \
                           QStringLiteral("Orvanta2"))
