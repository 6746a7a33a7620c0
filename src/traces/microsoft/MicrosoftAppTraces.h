#pragma once
#include "app/UserProfileRecord.h"
#include "traces/TraceCollector.h"

#include <QStringList>
#include <span>

namespace msapps {
struct App;
struct Item;
struct OfficeApp;
}

// The Microsoft and Office applications' traces (category 20).
class MicrosoftAppTraces : public TraceCollector {
public:
    MicrosoftAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{301000, 317000}) {}
    // Finds the installed Office versions, then appends every application's node below
    // parentId and, for an installed one, its user nodes and each profile's traces.
    bool CollectTraces(int parentId);

    // For each profile: a node per installed, recognised Office version below its user node
    // and that version's categories.
    bool CollectOffice(const msapps::OfficeApp &office);
    // Picture Manager's collector; the tree never calls it (its node has no children).
    bool CollectPictureManager();
    // For each profile: the application's items below its user node.
    bool CollectUserItems(std::span<const msapps::Item> items);

    // A version node and its work record (default icon).
    bool AddOfficeVersionNode(const QString &name, const QString &versionKey, int32_t parentId, int32_t id, int32_t code)
    {
        return AddApplication(name, versionKey, parentId, id, code);
    }
    bool ClearOfficeVersions()
    {
        s_officeVersions.clear();
        return true;
    }
    const QStringList &officeVersions() const { return s_officeVersions; }

private:
    void findOfficeVersions();
    bool detect(const msapps::App &app, int32_t parentId);
    // One detection attempt: the program file and the key that names it.
    bool attempt(const msapps::App &app, uint64_t root, const QString &program, const QString &key, int32_t parentId);
    bool officeRule(const msapps::App &app, int32_t parentId);
    QString programSearch(bool paint, uint64_t *root, QString *key) const;
    void addLocations(const msapps::Item &item, const UserProfileRecord &profile, const QString &keyBase);

    QStringList s_officeVersions;   // Office sub-keys with an install path, in registry order
    QString m_wordKey;              // Word's InstallRoot key where its detection stopped
};
