#include <QtTest>

class TestCourseEntryScreens : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TestCourseEntryScreens)
#include "tst_CourseEntryScreens.moc"
