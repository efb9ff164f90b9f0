<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="probeGreeting">
        <source>Hello, learner</source>
        <translation>Hola, estudiante</translation>
    </message>
    <message id="probeFarewell">
        <source>See you soon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
