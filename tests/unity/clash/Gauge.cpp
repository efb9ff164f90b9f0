// Declares the helper of Counter.cpp again, and a local that would shadow its variable.
static int doubled(int value)
{
    return value + value;
}

int gaugeValue()
{
    const int installed = 3;
    return doubled(installed);
}
