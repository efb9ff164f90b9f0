#include "../shell/ShellScene.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "course/CourseDetailViewModel.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickItem>
#include <QtTest>

namespace {

CourseDetail deviceLanguageDetail()
{
    CourseDetail detail;
    detail.id = 151;
    detail.name = QStringLiteral("Prerequisite class: safety leadership");
    detail.isAvailable = true;
    detail.startDate = QStringLiteral("2027-08-10");
    detail.endDate = QStringLiteral("2027-08-17");
    detail.instructors =
        QList<Instructor>{Instructor{3, QStringLiteral("Priya Raman"), std::nullopt, std::nullopt}};
    return detail;
}

} // namespace

// The detail before enrolment under a Spanish system locale with the app in English: the label
// "Instructor" and the date row's hyphen follow the device's language, the rest the app's.
class TestILTDeviceLanguage : public QObject {
    Q_OBJECT

private slots:
    void instructorLabelFollowsTheDevice()
    {
        QCOMPARE(QLocale::system().language(), QLocale::Spanish);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        CourseDetailViewModel viewModel;
        viewModel.showForPreview(CourseDetailViewModel::DetailState::success(deviceLanguageDetail()));
        ShellScene scene;
        QQuickItem *view =
            scene.show(QStringLiteral("ILTCourseDetailsEnrollView"),
                       {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)},
                        {QStringLiteral("courseDetails"), QVariant::fromValue(deviceLanguageDetail())}});
        QVERIFY(view);
        view->setHeight(844);
        QQuickItem *label = scene.find(QStringLiteral("instructorLabel"));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->property("text").toString(), QStringLiteral("Formador"));
        // The app's own texts stay English.
        QCOMPARE(scene.find(QStringLiteral("enrolLabel"))->property("text").toString(),
                 QStringLiteral("Self Enroll"));
        QVERIFY(scene.find(QStringLiteral("unitLine"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("Units")));
        QCOMPARE(scene.find(QStringLiteral("unitLine"))
                     ->property("text")
                     .toString()
                     .contains(QStringLiteral("unidades")),
                 false);
    }
};

VELMORA_TEST_WEB_MAIN(TestILTDeviceLanguage)
#include "tst_ILTDeviceLanguage.moc"
