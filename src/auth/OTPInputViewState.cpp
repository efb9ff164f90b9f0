#include "auth/OTPInputViewState.h"

#include "auth/OTPCode.h"
#include "kit/Console.h"
#include "kit/Redaction.h"

namespace {

// Only ASCII digits count: the server's codes have no others.
bool isDigitCharacter(const QString &character)
{
    return character.size() == 1 && character.at(0) >= u'0' && character.at(0) <= u'9';
}

} // namespace

OTPInputViewState::OTPInputViewState(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < numberOfFields(); ++i)
        m_otpEntries.append(QString());
}

void OTPInputViewState::setOtp(const QString &otp)
{
    if (otp == m_otp)
        return;
    m_otp = otp;
    emit otpChanged();
    syncFields();
}

void OTPInputViewState::appear()
{
    setFocusedField(0);
    fillFromOtp();
}

void OTPInputViewState::fillFromOtp()
{
    const int count = std::min(numberOfFields(), OTPCode::characterCount(m_otp));
    QList<int> changed;
    for (int i = 0; i < count; ++i)
        setEntry(i, OTPCode::characterAt(m_otp, i), &changed);
    if (!changed.isEmpty())
        emit otpEntriesChanged();
}

void OTPInputViewState::setFocusedField(int index)
{
    if (index == m_focusedField)
        return;
    m_focusedField = index;
    emit focusedFieldChanged();
}

void OTPInputViewState::setEntry(int index, const QString &entry, QList<int> *changed)
{
    if (m_otpEntries.at(index) == entry)
        return;
    m_otpEntries[index] = entry;
    changed->append(index);
}

void OTPInputViewState::write(int index, const QString &text)
{
    if (index < 0 || index >= numberOfFields())
        return;
    QString kept;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9') {
            kept = character;
            break;
        }
    }
    QList<int> changed;
    setEntry(index, kept, &changed);
    if (changed.isEmpty())
        return;
    emit otpEntriesChanged();
    // The field's own rules come first (the focus steps back from a cleared field), then the fields
    // follow the new code.
    const QString joined = m_otpEntries.join(QString());
    const bool codeChanged = joined != m_otp;
    if (codeChanged) {
        m_otp = joined;
        emit otpChanged();
        emit otpEdited(m_otp);
    }
    if (m_otpEntries.at(index).isEmpty() && index < OTPCode::characterCount(m_otp) && index > 0)
        setFocusedField(index - 1);
    if (codeChanged)
        syncFields();
}

void OTPInputViewState::updateOTPString()
{
    const QString joined = m_otpEntries.join(QString());
    if (joined == m_otp)
        return;
    m_otp = joined;
    emit otpChanged();
    emit otpEdited(m_otp);
    syncFields();
}

void OTPInputViewState::clearRule(int index)
{
    if (m_otpEntries.at(index).isEmpty() && index < OTPCode::characterCount(m_otp) && index > 0)
        setFocusedField(index - 1);
    updateOTPString();
}

void OTPInputViewState::syncFields()
{
    // Every field reads the same code; the clear rules of the fields that changed run afterwards.
    const QString code = m_otp;
    const int count = OTPCode::characterCount(code);
    QList<int> changed;
    for (int i = 0; i < numberOfFields(); ++i) {
        const QString character = i < count ? OTPCode::characterAt(code, i) : QString();
        const bool numeric = i < count && isDigitCharacter(character);
        if (numeric)
            setEntry(i, character, &changed);
        else if (i >= count)
            setEntry(i, QString(), &changed);
        if (numeric && OTPCode::characterCount(m_otpEntries.at(i)) == 1) {
            if (i < numberOfFields() - 1) {
                setFocusedField(i + 1);
            } else {
                setFocusedField(-1);
                Console::print(lcAuth, QStringLiteral("OTP Entered: ") + QLatin1String(Redaction::mask));
            }
        }
    }
    if (changed.isEmpty())
        return;
    emit otpEntriesChanged();
    for (const int index : changed)
        clearRule(index);
}
