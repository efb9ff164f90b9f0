#pragma once

#include "auth/AuthViewModel.h"

#include <QString>

// A text field of one of the view model's request bodies, as a screen's state reads and writes it:
// empty without a view model; writing the text it already holds is no change.
namespace CredentialField {

template <typename Body> using BodyOf = Body &(AuthViewModel::*)();

template <typename Body> QString read(AuthViewModel *viewModel, BodyOf<Body> body, QString Body::*field)
{
    return viewModel ? (viewModel->*body)().*field : QString();
}

// True when the field took the new text.
template <typename Body>
bool write(AuthViewModel *viewModel, BodyOf<Body> body, QString Body::*field, const QString &text)
{
    if (!viewModel || (viewModel->*body)().*field == text)
        return false;
    (viewModel->*body)().*field = text;
    return true;
}

} // namespace CredentialField
