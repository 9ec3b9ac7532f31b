// Start-up joins of the scripting library; see Scripting.h.

#include "scripting/Scripting.h"

#include "scripting/ScriptEditor.h"
#include "scripting/ScriptFile.h"
#include "scripting/ScriptRun.h"
#include "scripting/UserExpert.h"
#include "scripting/UserIndicator.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/ScriptEditorHook.h"

#include "chart/IndicatorRegistry.h"

#include "widgets/App.h"

static void registerScriptingResources()
{
    Q_INIT_RESOURCE(scripting);
}

namespace QVBexorView {

void Scripting::install()
{
    registerScriptingResources();

    IndicatorFactory::ScriptSupport support;
    support.indicatorsLocation = &UserIndicator::indicatorsLocation;
    support.expertsLocation = &UserExpert::expertsLocation;
    support.sourceCode = [](const QString &folder, const QString &fileName) {
        bool compressed = false;
        return UserIndicator::getSourceCode(folder, fileName, &compressed);
    };
    // A compressed script whose stream does not uncompress (or would be too
    // long) can never run: reading it told the user so, and it is not
    // offered. One without its magic stays offered, as it always was.
    support.offered = [](const QString &folder, const QString &fileName) {
        const ScriptFile::Status status = ScriptFile::read(folder + QLatin1Char('/') + fileName).status;
        return status != ScriptFile::BadStream && status != ScriptFile::TooLong;
    };
    support.createIndicator = [](const QString &fileName) -> IndicatorLayer * {
        auto *layer = new UserIndicator;
        layer->setScriptFile(fileName);
        return layer;
    };
    support.createExpert = [](const QString &fileName) -> IndicatorLayer * {
        auto *layer = new UserExpert;
        layer->setScriptFile(fileName);
        return layer;
    };
    // Read from an engine once, when a new script is first named.
    support.environmentNames = [] {
        static const QStringList names = UserIndicator::environmentNames();
        return names;
    };
    IndicatorFactory::installScriptSupport(std::move(support));

    // The library windows dock a script editor over their own folder.
    setScriptEditorMaker([](const QString &location, QWidget *parent) -> QWidget * {
        return new ScriptEditor(location, parent);
    });

    IndicatorRegistry::installDebug([](const QString &code, const QString &name, bool expert) -> IndicatorLayer * {
        UserIndicator *layer = expert ? new UserExpert : new UserIndicator;
        layer->setDebugMode(true);
        layer->setScriptName(name);
        layer->setScriptCode(code);
        return layer;
    });

    // The program's own windows wait while a run holds the user's input
    // back, and until the input it held has been handed on.
    QVWidgets::App::setInputHeldTest(&ScriptRun::underWay);
}

} // namespace QVBexorView
