#pragma once
// An interaction layer for tests that passes every question on to another layer, installed for
// its lifetime (the layer installed before comes back at its end). A test derives from it to
// change one kind of question and leave the others to the layer it wraps.

#include "platform/Interaction.h"

namespace testsupport {

class ForwardingInteraction : public platform::Interaction
{
public:
    explicit ForwardingInteraction(platform::Interaction &target)
        : wrapped(target)
    {
        platform::SetInteraction(this);
    }
    ~ForwardingInteraction() override { platform::SetInteraction(previous); }
    ForwardingInteraction(const ForwardingInteraction &) = delete;
    ForwardingInteraction &operator=(const ForwardingInteraction &) = delete;

    int messageBox(const QString &text, int style, const QString &title) override
    {
        return wrapped.messageBox(text, style, title);
    }
    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override
    {
        return wrapped.inputBox(prompt, title, defaultText);
    }
    std::optional<QString> openFileName(const platform::FileDialogRequest &request) override
    {
        return wrapped.openFileName(request);
    }
    std::optional<QString> saveFileName(const platform::FileDialogRequest &request) override
    {
        return wrapped.saveFileName(request);
    }
    bool printerDialog(platform::PrinterDialogRequest &request) override
    {
        return wrapped.printerDialog(request);
    }
    bool openExternal(const QString &destino) override { return wrapped.openExternal(destino); }

private:
    platform::Interaction &wrapped;
    platform::Interaction *previous = &platform::CurrentInteraction();
};

} // namespace testsupport
