// A file-local variable and a file-local helper, under names of their own.
namespace {

int installedCounter = 0;

int doubledCount(int value)
{
    return value * 2;
}

} // namespace

int counterValue()
{
    return doubledCount(installedCounter);
}
