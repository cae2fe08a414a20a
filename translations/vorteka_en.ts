<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>LanguageOption</name>
    <message>
        <source>Automatica (come il desktop)</source>
        <translation>Automatic (as the desktop)</translation>
    </message>
    <message>
        <source>La lingua cambia al prossimo avvio di Vorteka</source>
        <translation>The language changes the next time Vorteka starts</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
    </message>
</context>
</TS>
