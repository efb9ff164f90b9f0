#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AuthViewModel;
class LocalObjectStore;

// The application's own start-up: the launch steps, the local object store, and the sign-in view
// model of its own that an account switch from a push uses. Windows and screens are the scene
// delegate's.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    // The object store's file; empty: the app's data folder (tests give a file of their own).
    explicit AppDelegate(QString objectStorePath, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The process-wide delegate: the one installed by setShared() (main() installs its own), else null.
    static AppDelegate *shared();
    static void setShared(AppDelegate *delegate);

    AuthViewModel &authViewModel() const { return *m_authViewModel; }

    // Runs the launch steps once per process start; always true.
    bool didFinishLaunching();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    // The orientation answer: landscape left and right while a landscape web page is on screen,
    // else portrait (the root's set of landscape pages is kept by OrientationController).
    Qt::ScreenOrientations supportedInterfaceOrientations() const;

    // The object store "Test", opened on first use and kept for the life of the delegate. A file that
    // is not a database or fails its integrity check is moved aside under a dated name (nothing is
    // deleted) and a fresh store takes its place; a file whose tables a newer build made is left as it
    // is, and the store is "Test-downgrade.sqlite" beside it, kept from one start to the next.
    LocalObjectStore &persistentContainer();
    // Whether persistentContainer() has opened the store yet.
    bool hasOpenedStore() const { return m_persistentContainer != nullptr; }

    // What the opening of the store had to do that the learner is to hear of.
    enum class StoreRecovery { none, damagedFileSetAside, newerFileLeft };
    // Answers the recovery once, then none: the root tells the learner once, not at each rebuild.
    StoreRecovery takeStoreRecovery();
    // The store kept beside a file of a newer build: "Test-downgrade.sqlite" for "Test.sqlite".
    static QString downgradeFilePath(const QString &storePath);
    // Commits the store's pending changes, if any.
    bool saveContext();

signals:
    // The store has just opened; takeStoreRecovery() says what its opening had to do.
    void storeOpened();

private:
    QString m_objectStorePath;
    AuthViewModel *m_authViewModel = nullptr;
    std::unique_ptr<LocalObjectStore> m_persistentContainer;
    StoreRecovery m_storeRecovery = StoreRecovery::none;
};
