/*
 * Turns the status text stored with an item back into an outcome by exact lookup in a hash of
 * known texts. Construction fills the hash with the English words and their current translation,
 * and ofService adds the wording of each non-empty catalogue, so rows written in another language
 * still match. Additions all go through add, which settles clashes.
 */
#include "records/report/ReportStatus.h"

#include "app/KestrovaFileEraser.h"

#include <QCoreApplication>
#include <QTranslator>

namespace records::report {

namespace {
// The engine's outcome texts (translation context of the erasure thread).
constexpr const char *kContext = "MainWipeThread";
constexpr struct {
    const char *text;
    ItemOutcome outcome;
} kOutcomes[] = {
    {"Completed", ItemOutcome::Completed},
    {"Aborted", ItemOutcome::Aborted},
    {"Ignored", ItemOutcome::Ignored},
    {"Failed", ItemOutcome::Failed},
};
} // namespace

const char *outcomeKey(ItemOutcome outcome)
{
    switch (outcome) {
    case ItemOutcome::Completed: return "completed";
    case ItemOutcome::Aborted: return "aborted";
    case ItemOutcome::Ignored: return "ignored";
    case ItemOutcome::Failed: return "failed";
    case ItemOutcome::Unknown: break;
    }
    return "unknown";
}

StatusVocabulary::StatusVocabulary()
{
    for (const auto &o : kOutcomes) {
        add(QString::fromLatin1(o.text), o.outcome);
        add(QCoreApplication::translate(kContext, o.text), o.outcome);
    }
}

// A text that two outcomes share never reads as erased.
void StatusVocabulary::add(const QString &text, ItemOutcome outcome)
{
    if (text.isEmpty())
        return;
    // Completed is the one entry that may be replaced, so the order of adding does not matter: if
    // a language uses one word for Completed and Ignored, it ends as Ignored. Between two other
    // outcomes the first one added stays.
    const auto it = m_texts.constFind(text);
    if (it == m_texts.constEnd() || *it == ItemOutcome::Completed)
        m_texts.insert(text, outcome);
}

void StatusVocabulary::addTranslator(const QTranslator &translator)
{
    // QTranslator returns an empty string for a text it lacks, which add drops.
    for (const auto &o : kOutcomes)
        add(translator.translate(kContext, o.text), o.outcome);
}

StatusVocabulary StatusVocabulary::ofService(const KestrovaFileEraser &service)
{
    StatusVocabulary v;
    for (const QTranslator &t : service.m_translators)
        if (!t.isEmpty())
            v.addTranslator(t);
    return v;
}

ItemOutcome StatusVocabulary::classify(const QString &stored) const
{
    return m_texts.value(stored.trimmed(), ItemOutcome::Unknown);
}

} // namespace records::report
