// A file-local variable and a file-local helper.
namespace {

int installed = 0;

int doubled(int value)
{
    return value * 2;
}

} // namespace

int counterValue()
{
    return doubled(installed);
}
