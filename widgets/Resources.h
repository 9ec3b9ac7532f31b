// QVWidgets::Resources: makes the compiled-in resources of the framework
// (pictures, the loading animation, the translation catalogues) reachable.
//
// They live in a static library, whose resource tables the linker keeps only
// when something refers to them; every class that reads ":/pix/..." or
// ":/Translations/..." calls init() first. Calling it again costs nothing.
#pragma once

namespace QVWidgets {

class Resources
{
public:
    static void init();
};

} // namespace QVWidgets
