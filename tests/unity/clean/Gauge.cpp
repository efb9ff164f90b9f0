// A helper of its own name; Counter.cpp's names appear only in this comment (installedCounter).
static int doubledGauge(int value)
{
    return value + value;
}

int gaugeValue(int reading)
{
    return doubledGauge(reading);
}
