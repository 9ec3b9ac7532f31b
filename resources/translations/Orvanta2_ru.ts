<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>OV1MigrationDlg</name>
    <message>
        <source>Orvanta1 Migration Assistant</source>
        <translation>Помощник переноса данных Orvanta1</translation>
    </message>
    <message>
        <source>Make sure that you computer is connected to the internet
and select the Orvanta1 data 
that should be migrated into Orvanta2:
</source>
        <translation>Убедитесь, что компьютер подключён к интернету,
и выберите данные Orvanta1, 
которые нужно перенести в Orvanta2:
</translation>
    </message>
    <message>
        <source>User Indicators</source>
        <translation>Пользовательские индикаторы</translation>
    </message>
    <message>
        <source>Historical Prices &amp; Stock Data</source>
        <translation>Исторические котировки &amp;&amp; данные акций</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Migrate</source>
        <translation>&amp;Перенести</translation>
    </message>
    <message>
        <source>Error: The requred Orvanta1 data in the
dropped folder is not available.</source>
        <translation>Ошибка: в перенесённой папке
нет нужных данных Orvanta1.</translation>
    </message>
    <message>
        <source>&lt;H1&gt;&lt;CENTER&gt;Migration is in progress&lt;BR&gt;Please, wait ...&lt;/CENTER&gt;&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;&lt;CENTER&gt;Идёт перенос данных&lt;BR&gt;Пожалуйста, подождите ...&lt;/CENTER&gt;&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>Migration Info</source>
        <translation>Перенос данных</translation>
    </message>
    <message>
        <source>The data is succesful migrated into Orvanta2</source>
        <translation>Данные успешно перенесены в Orvanta2</translation>
    </message>
    <message>
        <source>The migration into Orvanta2 is incomplete.&lt;BR&gt;User indicator files copied: %1.&lt;BR&gt;Not migrated:&lt;BR&gt;%2</source>
        <translation>Перенос в Orvanta2 выполнен не полностью.&lt;BR&gt;Скопировано файлов индикаторов: %1.&lt;BR&gt;Не перенесено:&lt;BR&gt;%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>Не удалось скопировать %1.</translation>
    </message>
</context>
<context>
    <name>Orvanta</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Virtual Resolution</source>
        <translation>Виртуальное разрешение</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Загрузить шаблон</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Капитализация</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие программы</translation>
    </message>
    <message>
        <source>Economic Calendar</source>
        <translation>Экономический календарь</translation>
    </message>
    <message>
        <source>Realtime Currency Converter</source>
        <translation>Конвертер валют в реальном времени</translation>
    </message>
    <message>
        <source>Currency Converter</source>
        <translation>Конвертер валют</translation>
    </message>
    <message>
        <source>Market News</source>
        <translation>Новости рынка</translation>
    </message>
    <message>
        <source>Dividends Calendar</source>
        <translation>Календарь дивидендов</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>Рабочая область</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Индикаторы</translation>
    </message>
    <message>
        <source>Dazevu Duro</source>
        <translation>Dazevu Duro</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>Open a Settings Dialog</source>
        <translation>Открыть диалог настроек</translation>
    </message>
    <message>
        <source>Full &amp;Screen</source>
        <translation>Полный &amp;экран</translation>
    </message>
    <message>
        <source>Load &amp;Template</source>
        <translation>Загрузить &amp;шаблон</translation>
    </message>
    <message>
        <source>Save T&amp;emplate</source>
        <translation>Сохранить ш&amp;аблон</translation>
    </message>
    <message>
        <source>C&amp;alculator</source>
        <translation>&amp;Калькулятор</translation>
    </message>
    <message>
        <source>Cap&amp;italization</source>
        <translation>К&amp;апитализация</translation>
    </message>
    <message>
        <source>Feedback/Bugs</source>
        <translation>Отзывы/ошибки</translation>
    </message>
    <message>
        <source>Video Tutorials</source>
        <translation>Видеоуроки</translation>
    </message>
    <message>
        <source>More Indicators</source>
        <translation>Больше индикаторов</translation>
    </message>
    <message>
        <source>Search for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Рассказать другу</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Языки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Predefined Templates</source>
        <translation>&amp;Готовые шаблоны</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Go to data folder</source>
        <translation>Открыть папку данных</translation>
    </message>
    <message>
        <source>Orvanta1-Migration...</source>
        <translation>Миграция Orvanta1...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Редактор скриптов</translation>
    </message>
    <message>
        <source> Information</source>
        <translation> Информация</translation>
    </message>
    <message>
        <source>The Language is changed now.
In order to see the changes, please restart the </source>
        <translation>Язык изменён.
Чтобы увидеть изменения, перезапустите </translation>
    </message>
    <message>
        <source>Running Board</source>
        <translation>Бегущая строка</translation>
    </message>
    <message>
        <source>The quotes of &quot;%1&quot; could not be updated.</source>
        <translation>Не удалось обновить котировки «%1».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please, Wait ...</source>
        <translation>Пожалуйста, подождите ...</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Capitalization</name>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Ticks:</source>
        <translation>Шаги:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::DukascopyWidget</name>
    <message>
        <source> Economic Calendar</source>
        <translation> Экономический календарь</translation>
    </message>
    <message>
        <source> Real Time Currency Converter</source>
        <translation> Конвертер валют в реальном времени</translation>
    </message>
    <message>
        <source> Currency Converter</source>
        <translation> Конвертер валют</translation>
    </message>
    <message>
        <source> Market News</source>
        <translation> Новости рынка</translation>
    </message>
    <message>
        <source> Dividends Calendar</source>
        <translation> Календарь дивидендов</translation>
    </message>
</context>
<context>
    <name>QVWeb::FeedbackButton</name>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Рассказать другу</translation>
    </message>
</context>
<context>
    <name>QVWeb::WebBrowser</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;An error while loading of the web page is occurred&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;При загрузке веб-страницы произошла ошибка&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVWeb::WebDialog</name>
    <message>
        <source> Dialog</source>
        <translation> Диалог</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
</TS>
