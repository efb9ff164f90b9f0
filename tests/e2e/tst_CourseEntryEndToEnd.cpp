#include <QtTest>

class TestCourseEntryEndToEnd : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TestCourseEntryEndToEnd)
#include "tst_CourseEntryEndToEnd.moc"
