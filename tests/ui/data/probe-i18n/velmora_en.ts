<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="probeGreeting">
        <source>Hello, learner</source>
        <translation>Hello, learner</translation>
    </message>
    <message id="probeFarewell">
        <source>See you soon</source>
        <translation>See you soon</translation>
    </message>
</context>
</TS>
