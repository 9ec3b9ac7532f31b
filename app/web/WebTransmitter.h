// Sends a text to the maker's publishing page by filling that page's form in
// a web view and clicking its submit button. The page's address is the
// maker's site (setting "MakerSiteUrl") with the path "/kwnotes/quindlepub.php".
#pragma once

#include "app/web/WebFormDriver.h"

namespace QVWeb {

class WebTransmitter : public WebFormDriver
{
    Q_OBJECT

public:
    explicit WebTransmitter(QWidget *parent = nullptr);

    // Loads the form page, waits for it (the event loop keeps turning), fills
    // the text area and the text input and clicks submit; returns at once
    // after the click. The answer page reports done() or error(). A form page
    // that fails to load, or does not load within the network time-out,
    // sends nothing.
    void startTransfer();

    QString address() const { return m_strAddress; }
    // The value sent in the text input: propose, application name, version,
    // parameters, separated by ";".
    QString inputValue() const;

private:
    QString m_strAddress;
};

} // namespace QVWeb
