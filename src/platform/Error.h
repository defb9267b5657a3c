#pragma once
// The one error type the platform layer raises. Handlers let it propagate; the
// event dispatch shows it in the application's error box and skips the rest of the
// handler, so the program goes on.
#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Fills the single "%s" of a message pattern ("Failed to create key %s").
inline QString formatMessage(const char* pattern, const QString& arg)
{
    QString text = QString::fromUtf8(pattern);
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0)
        text.replace(at, 2, arg);
    return text;
}

} // namespace platform
