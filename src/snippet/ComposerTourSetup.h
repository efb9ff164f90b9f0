#pragma once

#include <QObject>

#include <functional>

class AddSnippetTagVM;
class ComposerForm;

// What a tour step does to the composer once its sheet is made (HomePlusButtonViewPreview.qml calls
// apply with the sheet): types, picks, attaches and presses as the picture needs.
class ComposerTourSetup : public QObject {
    Q_OBJECT

public:
    using Script = std::function<void(ComposerForm &form, AddSnippetTagVM &viewModel)>;

    ComposerTourSetup(Script script, QObject *parent) : QObject(parent), m_script(std::move(script)) {}

    // The sheet (HomePlusButtonView): its form and view model get the script.
    Q_INVOKABLE void apply(QObject *sheet);

private:
    Script m_script;
};
