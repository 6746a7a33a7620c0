#pragma once
#include "app/RegistryFunction.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;
class DatabaseManager;

// The one application-service object: program-wide settings, facts, drives, log and lists.
class KestrovaFileEraser : public QObject, public RegistryFunction {
    Q_OBJECT
public:
    static KestrovaFileEraser *getInstance();

    // ---- service object, start-up ----

    // ---- settings store ----

    // ---- protected paths ----

    // ---- process log ----

    // ---- drive list ----

    // ---- system facts ----

    // ---- method and verification names ----

    // ---- path and file utilities ----

    // ---- erasure items and inputs ----

    // ---- erasure engine state ----

private:
    KestrovaFileEraser();
    static KestrovaFileEraser *s_instance;
};
