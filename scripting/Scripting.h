// QVBexorView::Scripting: joins the scripting library to the libraries
// below it at start-up.
//
// install() makes the sample scripts readable (":/Moon.bin",
// ":/Zodiak.bin"), hands the indicator factory the script folders, the
// reader of script text and the two layer constructors, gives the chart
// the maker of debugged script layers and the library windows the maker of
// their script editors, and the application object the test that keeps
// the program's own windows from opening inside a script's run. Called
// once by the program
// after IndicatorFactory::install(); tests call it the same way.
#pragma once

namespace QVBexorView {

class Scripting
{
public:
    Scripting() = delete;

    static void install();
};

} // namespace QVBexorView
