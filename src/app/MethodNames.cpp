/*
 * Turns method and verification numbers into translated text through the erasure method table. The
 * static functions do the work and need no object; the Get members merely forward to them.
 */
#include "app/KestrovaFileEraser.h"
#include "app/ErasureMethods.h"

#include <QCoreApplication>

namespace {
// The context must stay "QObject", as translations are looked up by context and source text
// together.
QString trObject(const char *text) { return QCoreApplication::translate("QObject", text); }
} // namespace

QString KestrovaFileEraser::AlgorithmNameText(int methodIndex)
{
    const methods::ErasureMethod *m = methods::methodAt(methodIndex);
    return trObject(m ? m->name : methods::kUnknownAlgorithm);
}

QString KestrovaFileEraser::VerificationNameText(int verificationMode)
{
    // An unknown mode gives an empty string, whereas an unknown method gets a name of its own.
    const char *name = methods::verificationModeName(verificationMode);
    return name ? trObject(name) : QString();
}

QString KestrovaFileEraser::PassCountText(int methodIndex)
{
    const methods::ErasureMethod *m = methods::methodAt(methodIndex);
    const QString number = m ? QString::number(m->passCount) : QString();
    // One pass takes the singular, so 1 and 3 passes use different source texts.
    const bool one = m && m->passCount == 1;
    return number + QLatin1Char(' ') + trObject(one ? methods::kWritePass : methods::kWritePasses);
}

QString KestrovaFileEraser::GetAlgorithmName(int methodIndex) const { return AlgorithmNameText(methodIndex); }
QString KestrovaFileEraser::GetVerificationName(int verificationMode) const { return VerificationNameText(verificationMode); }
QString KestrovaFileEraser::GetPassCountText(int methodIndex) const { return PassCountText(methodIndex); }
