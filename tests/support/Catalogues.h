#pragma once
#include <QString>

class FakeMachine;

// Copies a built "Translation" folder (<code>/<catalogue>.qm) into the fake machine's program
// folder, where the start-up loads the catalogues from. False when the folder holds no
// catalogue or a copy fails.
bool installCatalogues(const FakeMachine &machine, const QString &translationFolder);
