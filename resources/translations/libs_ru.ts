<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>The Ram</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>The Bull</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>The Twins</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>The Crab</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>The Lion</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>The Maiden</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>The Scales</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>The Archer</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>The Sea-Goat</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>The Water-Bearer</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>The Fishes</source>
        <translation>Рыбы</translation>
    </message>
    <message>
        <source>NYSE</source>
        <translation>NYSE</translation>
    </message>
    <message>
        <source>NASDAQ</source>
        <translation>NASDAQ</translation>
    </message>
    <message>
        <source>AMEX</source>
        <translation>AMEX</translation>
    </message>
    <message>
        <source>OTC Bulletin Board Market</source>
        <translation>Внебиржевой рынок OTC Bulletin Board</translation>
    </message>
    <message>
        <source>Pink Sheets</source>
        <translation>Pink Sheets</translation>
    </message>
    <message>
        <source>XETRA Stock Exchange</source>
        <translation>Биржа XETRA</translation>
    </message>
    <message>
        <source>Frankfurt Stock Exchange</source>
        <translation>Франкфуртская фондовая биржа</translation>
    </message>
    <message>
        <source>Berlin-Bremen Stock Exchange</source>
        <translation>Фондовая биржа Берлин-Бремен</translation>
    </message>
    <message>
        <source>Dusseldorf Stock Exchange</source>
        <translation>Дюссельдорфская фондовая биржа</translation>
    </message>
    <message>
        <source>Hamburg Stock Exchange</source>
        <translation>Гамбургская фондовая биржа</translation>
    </message>
    <message>
        <source>Hanover Stock Exchange</source>
        <translation>Ганноверская фондовая биржа</translation>
    </message>
    <message>
        <source>Munich Stock Exchange</source>
        <translation>Мюнхенская фондовая биржа</translation>
    </message>
    <message>
        <source>Stuttgart Stock Exchange</source>
        <translation>Штутгартская фондовая биржа</translation>
    </message>
    <message>
        <source>Buenos Aires Stock Exchange</source>
        <translation>Фондовая биржа Буэнос-Айреса</translation>
    </message>
    <message>
        <source>Vienna Stock Exchange</source>
        <translation>Венская фондовая биржа</translation>
    </message>
    <message>
        <source>Australian Stock Exchange</source>
        <translation>Австралийская фондовая биржа</translation>
    </message>
    <message>
        <source>Sao Paulo Stock Exchange</source>
        <translation>Фондовая биржа Сан-Паулу</translation>
    </message>
    <message>
        <source>Toronto Stock Exchange</source>
        <translation>Фондовая биржа Торонто</translation>
    </message>
    <message>
        <source>TSX Venture Exchange</source>
        <translation>Биржа TSX Venture</translation>
    </message>
    <message>
        <source>Shanghai Stock Exchange</source>
        <translation>Шанхайская фондовая биржа</translation>
    </message>
    <message>
        <source>Shenzhen Stock Exchange</source>
        <translation>Шэньчжэньская фондовая биржа</translation>
    </message>
    <message>
        <source>Copenhagen Stock Exchange</source>
        <translation>Копенгагенская фондовая биржа</translation>
    </message>
    <message>
        <source>Paris Stock Exchange</source>
        <translation>Парижская фондовая биржа</translation>
    </message>
    <message>
        <source>Hong Kong Stock Exchange</source>
        <translation>Гонконгская фондовая биржа</translation>
    </message>
    <message>
        <source>Bombay Stock Exchange</source>
        <translation>Бомбейская фондовая биржа</translation>
    </message>
    <message>
        <source>National Stock Exchange of India</source>
        <translation>Национальная фондовая биржа Индии</translation>
    </message>
    <message>
        <source>Jakarta Stock Exchange</source>
        <translation>Фондовая биржа Джакарты</translation>
    </message>
    <message>
        <source>Ireland Stock Exchange </source>
        <translation>Ирландская фондовая биржа </translation>
    </message>
    <message>
        <source>Tel Aviv Stock Exchange </source>
        <translation>Тель-Авивская фондовая биржа </translation>
    </message>
    <message>
        <source>Milan Stock Exchange </source>
        <translation>Миланская фондовая биржа </translation>
    </message>
    <message>
        <source>MDD</source>
        <translation>MDD</translation>
    </message>
    <message>
        <source>Korea Stock Exchange </source>
        <translation>Корейская фондовая биржа </translation>
    </message>
    <message>
        <source>KOSDAQ</source>
        <translation>KOSDAQ</translation>
    </message>
    <message>
        <source>Mexico Stock Exchange</source>
        <translation>Мексиканская фондовая биржа</translation>
    </message>
    <message>
        <source>Amsterdam Stock Exchange</source>
        <translation>Амстердамская фондовая биржа</translation>
    </message>
    <message>
        <source>New Zealand Stock Exchange</source>
        <translation>Новозеландская фондовая биржа</translation>
    </message>
    <message>
        <source>Oslo Stock Exchange</source>
        <translation>Фондовая биржа Осло</translation>
    </message>
    <message>
        <source>Lissabon Stock Exchange</source>
        <translation>Лиссабонская фондовая биржа</translation>
    </message>
    <message>
        <source>Singapore Stock Exchange</source>
        <translation>Сингапурская фондовая биржа</translation>
    </message>
    <message>
        <source>Barcelona Stock Exchange</source>
        <translation>Фондовая биржа Барселоны</translation>
    </message>
    <message>
        <source>Bilbao Stock Exchange</source>
        <translation>Фондовая биржа Бильбао</translation>
    </message>
    <message>
        <source>Madrid Fixed Income Market</source>
        <translation>Мадридский рынок облигаций</translation>
    </message>
    <message>
        <source>Madrid SE C.A.T.S.</source>
        <translation>Мадридская биржа C.A.T.S.</translation>
    </message>
    <message>
        <source>Madrid Stock Exchange</source>
        <translation>Мадридская фондовая биржа</translation>
    </message>
    <message>
        <source>Stockholm Stock Exchange</source>
        <translation>Стокгольмская фондовая биржа</translation>
    </message>
    <message>
        <source>Swiss Exchange</source>
        <translation>Швейцарская биржа</translation>
    </message>
    <message>
        <source>Virt-X</source>
        <translation>Virt-X</translation>
    </message>
    <message>
        <source>Kuala Lumpur Stock Exchange</source>
        <translation>Фондовая биржа Куала-Лумпура</translation>
    </message>
    <message>
        <source>Taiwan OTC Stock Exchange</source>
        <translation>Внебиржевой рынок Тайваня</translation>
    </message>
    <message>
        <source>Taiwan Stock Exchange</source>
        <translation>Тайваньская фондовая биржа</translation>
    </message>
    <message>
        <source>Thailand Stock Exchange</source>
        <translation>Фондовая биржа Таиланда</translation>
    </message>
    <message>
        <source>London Stock Exchange</source>
        <translation>Лондонская фондовая биржа</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Relative Strength Index</source>
        <translation>Индекс относительной силы</translation>
    </message>
    <message>
        <source>Exponential Moving Average</source>
        <translation>Экспоненциальное скользящее среднее</translation>
    </message>
    <message>
        <source>Weighted Moving Average</source>
        <translation>Взвешенное скользящее среднее</translation>
    </message>
    <message>
        <source>Simple Moving Average</source>
        <translation>Простое скользящее среднее</translation>
    </message>
    <message>
        <source>Smoothed Moving Average</source>
        <translation>Сглаженное скользящее среднее</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Moving Average Convergence/Divergence</source>
        <translation>Схождение/расхождение скользящих средних</translation>
    </message>
    <message>
        <source>Force Index</source>
        <translation>Индекс силы</translation>
    </message>
    <message>
        <source>Oscillator Moving Average</source>
        <translation>Осциллятор скользящих средних</translation>
    </message>
    <message>
        <source>Accumulation/Distribution</source>
        <translation>Накопление/распределение</translation>
    </message>
    <message>
        <source>On Balance Volume</source>
        <translation>Балансовый объём</translation>
    </message>
    <message>
        <source>Price Rate of Change</source>
        <translation>Скорость изменения цены</translation>
    </message>
    <message>
        <source>Volume Rate of Change</source>
        <translation>Скорость изменения объёма</translation>
    </message>
    <message>
        <source>Average True Range</source>
        <translation>Средний истинный диапазон</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Моментум</translation>
    </message>
    <message>
        <source>Chaikin Oscillator</source>
        <translation>Осциллятор Чайкина</translation>
    </message>
    <message>
        <source>Chaikin Volatility</source>
        <translation>Волатильность Чайкина</translation>
    </message>
    <message>
        <source>Commodity Channel Index</source>
        <translation>Индекс товарного канала</translation>
    </message>
    <message>
        <source>Median Price</source>
        <translation>Медианная цена</translation>
    </message>
    <message>
        <source>Awesome Oscillator</source>
        <translation>Чудесный осциллятор</translation>
    </message>
    <message>
        <source>Acceleration/Deceleration</source>
        <translation>Ускорение/замедление</translation>
    </message>
    <message>
        <source>Bears Power</source>
        <translation>Сила медведей</translation>
    </message>
    <message>
        <source>Bulls Power</source>
        <translation>Сила быков</translation>
    </message>
    <message>
        <source>DeMarker</source>
        <translation>ДеМаркер</translation>
    </message>
    <message>
        <source>Money Facilitation Index</source>
        <translation>Индекс облегчения рынка</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Williams %R</source>
        <translation>Процентный диапазон Уильямса</translation>
    </message>
    <message>
        <source>Relative Vigor Index</source>
        <translation>Индекс относительной бодрости</translation>
    </message>
    <message>
        <source>Money Flow Index</source>
        <translation>Индекс денежного потока</translation>
    </message>
    <message>
        <source>Stochastic Oscillator</source>
        <translation>Стохастический осциллятор</translation>
    </message>
    <message>
        <source>Orvanta Volatility</source>
        <translation>Волатильность Orvanta</translation>
    </message>
    <message>
        <source>Orvanta Price Change</source>
        <translation>Изменение цены Orvanta</translation>
    </message>
    <message>
        <source>Impuls System</source>
        <translation>Система импульса</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Конверты</translation>
    </message>
    <message>
        <source>Bollinger Bands</source>
        <translation>Полосы Боллинджера</translation>
    </message>
    <message>
        <source>Detrended Price Oscillator</source>
        <translation>Осциллятор цены без тренда</translation>
    </message>
    <message>
        <source>Directional Index</source>
        <translation>Индекс направленности</translation>
    </message>
    <message>
        <source>Average Directional Movement</source>
        <translation>Среднее направленное движение</translation>
    </message>
    <message>
        <source>Consolidation</source>
        <translation>Консолидация</translation>
    </message>
    <message>
        <source>Alligator</source>
        <translation>Аллигатор</translation>
    </message>
    <message>
        <source>Fractals</source>
        <translation>Фракталы</translation>
    </message>
    <message>
        <source>Gator Oscillator</source>
        <translation>Осциллятор Гатор</translation>
    </message>
    <message>
        <source>Williams Bull &amp; Bear Bars</source>
        <translation>Бычьи и медвежьи бары Уильямса</translation>
    </message>
    <message>
        <source>Orvanta Zelnar</source>
        <translation>Orvanta Zelnar</translation>
    </message>
    <message>
        <source>Orvanta Zelnar %</source>
        <translation>Orvanta Zelnar %</translation>
    </message>
    <message>
        <source>Orvanta Price Change Oscillator</source>
        <translation>Осциллятор изменения цены Orvanta</translation>
    </message>
    <message>
        <source>Orvanta Price Change Bulls Only</source>
        <translation>Изменение цены Orvanta, только быки</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Doji</source>
        <translation>Доджи</translation>
    </message>
    <message>
        <source>Riksha</source>
        <translation>Рикша</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Дракон</translation>
    </message>
    <message>
        <source>Gravestone</source>
        <translation>Надгробие</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Молот</translation>
    </message>
    <message>
        <source>HangingMan</source>
        <translation>Повешенный</translation>
    </message>
    <message>
        <source>BeltHold</source>
        <translation>Захват за пояс</translation>
    </message>
    <message>
        <source>Engulfing</source>
        <translation>Поглощение</translation>
    </message>
    <message>
        <source>EngulfingCross</source>
        <translation>Крест поглощения</translation>
    </message>
    <message>
        <source>Harami</source>
        <translation>Харами</translation>
    </message>
    <message>
        <source>HaramiCross</source>
        <translation>Крест харами</translation>
    </message>
    <message>
        <source>PiercingLine</source>
        <translation>Просвет в облаках</translation>
    </message>
    <message>
        <source>DarkCloudCover</source>
        <translation>Завеса из тёмных облаков</translation>
    </message>
    <message>
        <source>MorningStar</source>
        <translation>Утренняя звезда</translation>
    </message>
    <message>
        <source>EveningStar</source>
        <translation>Вечерняя звезда</translation>
    </message>
    <message>
        <source>MorningDojiStar</source>
        <translation>Утренняя звезда доджи</translation>
    </message>
    <message>
        <source>EveningDojiStar</source>
        <translation>Вечерняя звезда доджи</translation>
    </message>
    <message>
        <source>TriStar</source>
        <translation>Тройная звезда</translation>
    </message>
    <message>
        <source>AbandonedBaby</source>
        <translation>Брошенный младенец</translation>
    </message>
    <message>
        <source>ThreeWhiteSoldiers</source>
        <translation>Три белых солдата</translation>
    </message>
    <message>
        <source>ThreeBlackCrows</source>
        <translation>Три чёрные вороны</translation>
    </message>
    <message>
        <source>ThreeIdenticalCrows</source>
        <translation>Три одинаковые вороны</translation>
    </message>
    <message>
        <source>Script evaluating error</source>
        <translation>Ошибка выполнения скрипта</translation>
    </message>
    <message>
        <source>K Lower D</source>
        <translation>K ниже D</translation>
    </message>
    <message>
        <source>K Lower D (Just Signaled)</source>
        <translation>K ниже D (свежий сигнал)</translation>
    </message>
    <message>
        <source>K Higher D</source>
        <translation>K выше D</translation>
    </message>
    <message>
        <source>K Higher D (Just Signaled)</source>
        <translation>K выше D (свежий сигнал)</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Benchmarking</name>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Биржа</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Compare with selected:&lt;/H2&gt;</source>
        <translation>&lt;H2&gt;Сравнить с выбранными:&lt;/H2&gt;</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::BrowserUpdater</name>
    <message>
        <source> Updater</source>
        <translation> — обновление</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Скрыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Updated %1 of %2&lt;BR&gt;Current: %3&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Обновлено %1 из %2&lt;BR&gt;Текущий: %3&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Not brought up to date: %1&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Не обновлены: %1&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Updated %1 of %2&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Обновлено %1 из %2&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Stopping ...&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Остановка ...&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Stopped after %1 of %2&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Остановлено после %1 из %2&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>The fundamentals of %1 were not updated: its record could not be read.</source>
        <translation>Фундаментальные данные %1 не обновлены: их запись не удалось прочитать.</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Starts once the running wait has ended&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Начнётся, когда завершится текущее ожидание&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>Update All Data</source>
        <translation>Обновить все данные</translation>
    </message>
    <message>
        <source>Update Visible Items Only</source>
        <translation>Обновить только видимые элементы</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Calibrator</name>
    <message>
        <source> Calibrator</source>
        <translation> — калибровка</translation>
    </message>
    <message>
        <source>&amp;Indicators</source>
        <translation>&amp;Индикаторы</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Калибровать</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Скрыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source> Quotes</source>
        <translation> котир.</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>Not calibrated: &quot;%1&quot;: %2</source>
        <translation>Не откалибровано: &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::CalibratorThread</name>
    <message>
        <source>Bars stored: %1, fewer than the period of %2.</source>
        <translation>Сохранено котировок: %1, меньше периода %2.</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Candles</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Clear</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Clear all symbols shown 
in the browser window</source>
        <translation>Удалить все символы, показанные 
в окне браузера</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ConsolidationFilter</name>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Quartal</source>
        <translation>Квартал</translation>
    </message>
    <message>
        <source>Open+Close</source>
        <translation>Открытие+закрытие</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрытие</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Cons.High</source>
        <translation>Макс. конс.</translation>
    </message>
    <message>
        <source>Cons.Low</source>
        <translation>Мин. конс.</translation>
    </message>
    <message>
        <source>Last Close</source>
        <translation>Посл. закрытие</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::DPOFilter</name>
    <message>
        <source>&amp;DPO Period:</source>
        <translation>Период &amp;DPO:</translation>
    </message>
    <message>
        <source>DPO Value</source>
        <translation>Значение DPO</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Fill</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>List Operations</source>
        <translation>Операции со списком</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Inverte</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Fill the browser window with the symbols, according 
 to the rules applied to the local data</source>
        <translation>Заполнить окно браузера символами согласно 
 правилам, применённым к локальным данным</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>The symbols could not be read from the fundamentals database; the browser&apos;s list was left as it was.</source>
        <translation>Не удалось прочитать символы из базы фундаментальных данных; список браузера остался прежним.</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Filter</name>
    <message>
        <source>Found: %1 of %2</source>
        <translation>Найдено: %1 из %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::FilterDialog</name>
    <message>
        <source> Filter</source>
        <translation> — фильтр</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Скрыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>&lt;FONT COLOR=#00BFFF&gt;Important!&lt;/FONT&gt;&lt;FONT COLOR=#FFFFFF&gt; Before you use any filter, please make sure that the items are updated&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Note, that all filters work with the EndOfDay-Data only&lt;/FONT&gt;</source>
        <translation>&lt;FONT COLOR=#00BFFF&gt;Важно!&lt;/FONT&gt;&lt;FONT COLOR=#FFFFFF&gt; Прежде чем применять фильтр, убедитесь, что элементы обновлены&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Учтите, что все фильтры работают только с данными на конец дня (EndOfDay)&lt;/FONT&gt;</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ImpulsFilter</name>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>blue or red</source>
        <translation>синий или красный</translation>
    </message>
    <message>
        <source>blue or green</source>
        <translation>синий или зелёный</translation>
    </message>
    <message>
        <source>just turned red</source>
        <translation>только что стал красным</translation>
    </message>
    <message>
        <source>just turned green</source>
        <translation>только что стал зелёным</translation>
    </message>
    <message>
        <source>just turned blue</source>
        <translation>только что стал синим</translation>
    </message>
    <message>
        <source>just turned blue from red</source>
        <translation>только что сменился с красного на синий</translation>
    </message>
    <message>
        <source>just turned blue from green</source>
        <translation>только что сменился с зелёного на синий</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Правило:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>MACD_Fast:</source>
        <translation>MACD_быстрая:</translation>
    </message>
    <message>
        <source>MACD_Slow:</source>
        <translation>MACD_медленная:</translation>
    </message>
    <message>
        <source>MACD_Signal:</source>
        <translation>MACD_сигнальная:</translation>
    </message>
    <message>
        <source>EMA_Period:</source>
        <translation>EMA_период:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::IndexExpandDialog</name>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>The members of %1 could not be fetched: %2</source>
        <translation>Не удалось получить состав %1: %2</translation>
    </message>
    <message>
        <source>Expanding Of Index &quot;</source>
        <translation>Раскрытие индекса &quot;</translation>
    </message>
    <message>
        <source> Expanded </source>
        <translation> раскрыто: </translation>
    </message>
    <message>
        <source> Stocks</source>
        <translation> акц.</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::InfoDialog</name>
    <message>
        <source>Stock exchange</source>
        <translation>Биржа</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>EPS Estimated Current Year</source>
        <translation>Прогноз EPS на текущий год</translation>
    </message>
    <message>
        <source>EPS Estimated Next Year</source>
        <translation>Прогноз EPS на следующий год</translation>
    </message>
    <message>
        <source>EPS Estimated Next Quarter</source>
        <translation>Прогноз EPS на следующий квартал</translation>
    </message>
    <message>
        <source>Market Capitalization</source>
        <translation>Рыночная капитализация</translation>
    </message>
    <message>
        <source>EBITDA</source>
        <translation>EBITDA</translation>
    </message>
    <message>
        <source>P/E Ratio</source>
        <translation>Коэффициент P/E</translation>
    </message>
    <message>
        <source>PEG Ratio</source>
        <translation>Коэффициент PEG</translation>
    </message>
    <message>
        <source>Dividend Yield</source>
        <translation>Дивидендная доходность</translation>
    </message>
    <message>
        <source>Book Value</source>
        <translation>Балансовая стоимость</translation>
    </message>
    <message>
        <source>Dividen/Share</source>
        <translation>Дивиденд на акцию</translation>
    </message>
    <message>
        <source>Earning/Share</source>
        <translation>Прибыль на акцию</translation>
    </message>
    <message>
        <source>Price/Sales</source>
        <translation>Цена/выручка</translation>
    </message>
    <message>
        <source>Price/Book</source>
        <translation>Цена/балансовая стоимость</translation>
    </message>
    <message>
        <source>Ex-Dividend Day</source>
        <translation>Экс-дивидендная дата</translation>
    </message>
    <message>
        <source>Dividend Day</source>
        <translation>Дата выплаты дивидендов</translation>
    </message>
    <message>
        <source>Price/EPS Estimate Current Year</source>
        <translation>Цена/прогноз EPS на текущий год</translation>
    </message>
    <message>
        <source>Short Ratio</source>
        <translation>Коэффициент коротких позиций</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>No fundamentals of %1 are stored, and none could be fetched.</source>
        <translation>Фундаментальные данные %1 не сохранены, и получить их не удалось.</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>Последнее обновление: </translation>
    </message>
    <message>
        <source>Fetching the fundamentals of %1 from the quotes service...</source>
        <translation>Загрузка фундаментальных данных %1 из службы котировок...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>The fetch of the fundamentals of %1 was stopped.</source>
        <translation>Загрузка фундаментальных данных %1 остановлена.</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::MedianFilter</name>
    <message>
        <source>M1 Lower M2</source>
        <translation>M1 ниже M2</translation>
    </message>
    <message>
        <source>M1 Lower M2 (Just Signaled)</source>
        <translation>M1 ниже M2 (свежий сигнал)</translation>
    </message>
    <message>
        <source>M1 Higher M2</source>
        <translation>M1 выше M2</translation>
    </message>
    <message>
        <source>M1 Higher M2 (Just Signaled)</source>
        <translation>M1 выше M2 (свежий сигнал)</translation>
    </message>
    <message>
        <source>&amp;M1 Period:</source>
        <translation>Период &amp;M1:</translation>
    </message>
    <message>
        <source>M&amp;2 Period:</source>
        <translation>Период M&amp;2:</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Правило:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::MoneyFlow</name>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Период (дни):</translation>
    </message>
    <message>
        <source>&amp;Min:</source>
        <translation>&amp;Минимум:</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>MoneyFlow(Day)</source>
        <translation>Денежный поток (день)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::MovingAverage</name>
    <message>
        <source>MA1 Lower MA2</source>
        <translation>MA1 ниже MA2</translation>
    </message>
    <message>
        <source>MA1 Lower MA2 (Just Signaled)</source>
        <translation>MA1 ниже MA2 (свежий сигнал)</translation>
    </message>
    <message>
        <source>MA1 Higher MA2</source>
        <translation>MA1 выше MA2</translation>
    </message>
    <message>
        <source>MA1 Higher MA2 (Just Signaled)</source>
        <translation>MA1 выше MA2 (свежий сигнал)</translation>
    </message>
    <message>
        <source>&amp;MA1 Period:</source>
        <translation>Период &amp;MA1:</translation>
    </message>
    <message>
        <source>M&amp;A2 Period:</source>
        <translation>Период M&amp;A2:</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Правило:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::OVVolatilityFilter</name>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>OVVolatility Value</source>
        <translation>Значение OVVolatility</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
    <message>
        <source>&amp;OVVolatility Period:</source>
        <translation>Период &amp;OVVolatility:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ObserverList</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Import Charts</source>
        <translation>Импорт графиков</translation>
    </message>
    <message>
        <source>Export Charts</source>
        <translation>Экспорт графиков</translation>
    </message>
    <message>
        <source>Update of the watch list</source>
        <translation>Обновление списка наблюдения</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ObserverWindow</name>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Export Charts</source>
        <translation>Экспорт графиков</translation>
    </message>
    <message>
        <source>Import Charts</source>
        <translation>Импорт графиков</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::PE</name>
    <message>
        <source>P/E Ratio</source>
        <translation>Коэффициент P/E</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Current PE</source>
        <translation>Текущий P/E</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
    <message>
        <source>PE Range:</source>
        <translation>Диапазон P/E:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Price</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Current Price</source>
        <translation>Текущая цена</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Price Range:</source>
        <translation>Диапазон цен:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::RSIFilter</name>
    <message>
        <source>&amp;RSI Period:</source>
        <translation>Период &amp;RSI:</translation>
    </message>
    <message>
        <source>RSI Value</source>
        <translation>Значение RSI</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Scanner</name>
    <message>
        <source> Scanner</source>
        <translation> — сканер</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Сканировать</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>С&amp;крыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Symbols:</source>
        <translation>Символы:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Fill out:</source>
        <translation>Заполнитель:</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Префикс:</translation>
    </message>
    <message>
        <source>Postfix:</source>
        <translation>Суффикс:</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;The symbols need at least two characters, and the padding must leave fewer than 2&lt;SUP&gt;63&lt;/SUP&gt; candidates.&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Для символов нужно не меньше двух знаков, а длина должна давать меньше 2&lt;SUP&gt;63&lt;/SUP&gt; вариантов.&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Simulator</name>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Отчёт...</translation>
    </message>
    <message>
        <source>Stop Loss:</source>
        <translation>Стоп-лосс:</translation>
    </message>
    <message>
        <source>Take Profit:</source>
        <translation>Тейк-профит:</translation>
    </message>
    <message>
        <source>=========Symbol:%1========
Start Value: %2 (Date: %3)
End Value  : %4 (Date: %5)
Profit: %6%
---------------------------
Total Profit: %7%
</source>
        <translation>=========Символ:%1========
Начальная стоимость: %2 (дата: %3)
Конечная стоимость : %4 (дата: %5)
Прибыль: %6%
---------------------------
Общая прибыль: %7%
</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The &quot;StopLos&quot; is triggered!</source>
        <translation>Сработал стоп-лосс!</translation>
    </message>
    <message>
        <source>&amp;Close Position</source>
        <translation>&amp;Закрыть позицию</translation>
    </message>
    <message>
        <source>Go &amp;Short</source>
        <translation>Открыть &amp;шорт</translation>
    </message>
    <message>
        <source>&amp;Sale</source>
        <translation>&amp;Продать</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Купить</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::StochasticFilter</name>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>K Value</source>
        <translation>Значение K</translation>
    </message>
    <message>
        <source>D Value</source>
        <translation>Значение D</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>&amp;Применить выбор</translation>
    </message>
    <message>
        <source>K Level:</source>
        <translation>Уровень K:</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Правило:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>&amp;K Period:</source>
        <translation>Период &amp;K:</translation>
    </message>
    <message>
        <source>&amp;D Period:</source>
        <translation>Период &amp;D:</translation>
    </message>
    <message>
        <source>&amp;Slowing:</source>
        <translation>За&amp;медление:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::StockList</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Expand Index</source>
        <translation>&amp;Раскрыть индекс</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>Ин&amp;формация</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Скрыть</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Биржа</translation>
    </message>
    <message>
        <source>Info on %1</source>
        <translation>Информация о %1</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::StorageBrowser</name>
    <message>
        <source>
&lt;FONT COLOR=#00BFFF&gt;Important!&lt;/FONT&gt; All information provided &quot;as is&quot; for information purposes only, not intended for trading purposes or advice.We are not liable for any information errors, incompeteness, or delays, or any actions taken in reliance on information contained herein.</source>
        <translation>
&lt;FONT COLOR=#00BFFF&gt;Важно!&lt;/FONT&gt; Вся информация предоставляется «как есть» исключительно для ознакомления и не предназначена для торговли или в качестве рекомендации. Мы не несём ответственности за ошибки, неполноту или задержки информации, а также за любые действия, предпринятые на её основе.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>The symbol list %1 holds entries that cannot be listed, as they cannot name a file: %2. They stay in the list file.</source>
        <translation>Список символов %1 содержит записи, которые нельзя показать, так как они не могут служить именем файла: %2. Они остаются в файле списка.</translation>
    </message>
    <message>
        <source>List Operations</source>
        <translation>Операции со списком</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Inverte</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Скрыть отмеченные</translation>
    </message>
    <message>
        <source>Files Import</source>
        <translation>Импорт файлов</translation>
    </message>
    <message>
        <source>Import &amp;MetaTrader Files</source>
        <translation>Импорт файлов &amp;MetaTrader</translation>
    </message>
    <message>
        <source>Import %1 Files</source>
        <translation>Импорт файлов %1</translation>
    </message>
    <message>
        <source>Import &amp;MetaStock MASTER file </source>
        <translation>Импорт файла MASTER Meta&amp;Stock </translation>
    </message>
    <message>
        <source>Load the Symbols</source>
        <translation>Загрузить символы</translation>
    </message>
    <message>
        <source>Save the Symbols</source>
        <translation>Сохранить символы</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Update All Data</source>
        <translation>Обновить все данные</translation>
    </message>
    <message>
        <source>Update Visible Items Only</source>
        <translation>Обновить только видимые элементы</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Simulator</source>
        <translation>Симулятор</translation>
    </message>
    <message>
        <source>Benchmarking</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>Элементов: %1</translation>
    </message>
    <message>
        <source>0 Items</source>
        <translation>Элементов: 0</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Save Browser Symbols</source>
        <translation>Сохранить символы браузера</translation>
    </message>
    <message>
        <source>Load Browser Symbols</source>
        <translation>Загрузить символы браузера</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.</source>
        <translation>Не удалось импортировать файл %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Import Files (Overwrite)</source>
        <translation>Импорт файлов (с заменой)</translation>
    </message>
    <message>
        <source>Import Files (Merge)</source>
        <translation>Импорт файлов (с объединением)</translation>
    </message>
    <message>
        <source>Import File (Merge)</source>
        <translation>Импорт файла (с объединением)</translation>
    </message>
    <message>
        <source>MetaStock MASTER-File import</source>
        <translation>Импорт файла MASTER MetaStock</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Импортировать все</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>You are about to leave the simulation mode.
It will erase you report data.
Close anyway?</source>
        <translation>Вы собираетесь выйти из режима симуляции.
Данные отчёта будут удалены.
Всё равно закрыть?</translation>
    </message>
    <message>
        <source>Please, wait. Calculation &quot;</source>
        <translation>Пожалуйста, подождите. Расчёт &quot;</translation>
    </message>
    <message>
        <source>&quot; is in progress.</source>
        <translation>&quot; выполняется.</translation>
    </message>
    <message>
        <source>Cancel: %1</source>
        <translation>Отмена: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Fetching %1 from the quotes service</source>
        <translation>Загрузка %1 из службы котировок</translation>
    </message>
    <message>
        <source>Adding %1 was cancelled.</source>
        <translation>Добавление %1 отменено.</translation>
    </message>
    <message>
        <source>%1 could not be added.</source>
        <translation>Не удалось добавить %1.</translation>
    </message>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Не удалось добавить %1: %2</translation>
    </message>
    <message>
        <source>Asking the quotes service for symbols like &quot;%1&quot;</source>
        <translation>Запрос к службе котировок о символах, похожих на «%1»</translation>
    </message>
    <message>
        <source>The prices of %1 could not be brought up to date.</source>
        <translation>Не удалось обновить котировки %1.</translation>
    </message>
    <message>
        <source>%1: the reply is in; it goes on once what was started during the wait has ended</source>
        <translation>%1: ответ получен; работа продолжится, когда завершится начатое во время ожидания</translation>
    </message>
    <message>
        <source> - then: %1</source>
        <translation> - затем: %1</translation>
    </message>
    <message>
        <source>Queued until the running wait has ended: %1</source>
        <translation>В очереди до конца текущего ожидания: %1</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Добавление %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Import MetaTrader Files</source>
        <translation>Импорт файлов MetaTrader</translation>
    </message>
    <message>
        <source>Import MetaTrader Files (Merge)</source>
        <translation>Импорт файлов MetaTrader (слияние)</translation>
    </message>
    <message>
        <source>Import %1 Files (Merge)</source>
        <translation>Импорт файлов %1 (слияние)</translation>
    </message>
    <message>
        <source>Import RBK File (Merge)</source>
        <translation>Импорт файла RBK (слияние)</translation>
    </message>
    <message>
        <source>Import MetaStock MASTER File</source>
        <translation>Импорт файла MetaStock MASTER</translation>
    </message>
    <message>
        <source>%1 not brought up to date: %2</source>
        <translation>%1 не обновлён: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SuggestDialog</name>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Биржа</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Suggestions for &quot;</source>
        <translation>Варианты для &quot;</translation>
    </message>
    <message>
        <source>No suggestions came for &quot;%1&quot;: %2</source>
        <translation>Для «%1» вариантов не получено: %2</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Акция</translation>
    </message>
    <message>
        <source>Fund</source>
        <translation>Фонд</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SymbolListFile</name>
    <message>
        <source>The symbol list %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать список символов %1: %2</translation>
    </message>
    <message>
        <source>The symbol list %1 could not be written: %2</source>
        <translation>Не удалось записать список символов %1: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SymbolPickDialog</name>
    <message>
        <source>&amp;Add Selected</source>
        <translation>&amp;Добавить выбранные</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SymbolsDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Биржа</translation>
    </message>
    <message>
        <source>The quotes service sent no details for: %1</source>
        <translation>Служба котировок не прислала сведений для: %1</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::TimeMachine</name>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>&amp;Trend type:</source>
        <translation>&amp;Тип тренда:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Период (дни):</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Доходность</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Trend</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
    <message>
        <source>&amp;Trend type:</source>
        <translation>&amp;Тип тренда:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Доходность</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Период (дни):</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::UpToDate</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>UpToDate Distance:</source>
        <translation>Отставание данных:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::VolumeBreakOut</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>BreakOut</source>
        <translation>Пробой</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Observation Period (Days):</source>
        <translation>&amp;Период наблюдения (дни):</translation>
    </message>
    <message>
        <source>&amp;N Times greater than previous:</source>
        <translation>В &amp;N раз больше предыдущего:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::VolumeFilter</name>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Период (дни):</translation>
    </message>
    <message>
        <source>Capitalization Levels</source>
        <translation>Уровни капитализации</translation>
    </message>
    <message>
        <source>Micro:</source>
        <translation>Микро:</translation>
    </message>
    <message>
        <source>Minor:</source>
        <translation>Малая:</translation>
    </message>
    <message>
        <source>Major:</source>
        <translation>Крупная:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Макро:</translation>
    </message>
    <message>
        <source>Volume Range</source>
        <translation>Диапазон объёма</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>От:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Average Day Volume</source>
        <translation>Средний дневной объём</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>П&amp;рименить выбранное</translation>
    </message>
</context>
<context>
    <name>QVBexorData::DatMwdExpert</name>
    <message>
        <source>The price file %1 cannot be read or is empty.</source>
        <translation>Файл котировок %1 не удаётся прочитать, или он пуст.</translation>
    </message>
    <message>
        <source>The price file %1 is damaged: its header names %2 records, the file holds %3.</source>
        <translation>Файл котировок %1 повреждён: в заголовке указано записей: %2, в файле их: %3.</translation>
    </message>
    <message>
        <source>The price file %1 holds no price bars.</source>
        <translation>Файл котировок %1 не содержит котировок.</translation>
    </message>
    <message>
        <source>Record %1 of the price file %2 is not a valid price bar.</source>
        <translation>Запись %1 файла котировок %2 не является допустимой котировкой.</translation>
    </message>
    <message>
        <source>Record %1 of the price file %2 holds the price %3, which no market quotes: a price is a number from 0 to 1000000000.</source>
        <translation>Запись %1 файла котировок %2 содержит цену %3, которой нет ни на одном рынке: цена — это число от 0 до 1000000000.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::DataManager</name>
    <message>
        <source>The prices of %1 were not updated: another update is still running.</source>
        <translation>Котировки %1 не обновлены: ещё выполняется другое обновление.</translation>
    </message>
    <message>
        <source>The update of %1 ended early: %2</source>
        <translation>Обновление %1 прервано: %2</translation>
    </message>
    <message>
        <source>The update of %1 ended early.</source>
        <translation>Обновление %1 прервано.</translation>
    </message>
    <message>
        <source>The quotes service answered the request for %1 with the error status %2.</source>
        <translation>Служба котировок ответила на запрос для %1 кодом ошибки %2.</translation>
    </message>
    <message>
        <source>The quotes service&apos;s reply for %1 could not be used: %2.</source>
        <translation>Ответ службы котировок для %1 не может быть использован: %2.</translation>
    </message>
    <message>
        <source>The quotes service could not be reached for %1: %2</source>
        <translation>Служба котировок недоступна для %1: %2</translation>
    </message>
    <message>
        <source>The stored prices of %1 cannot be read: %2</source>
        <translation>Сохранённые котировки %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>The quotes service sent an empty reply for %1.</source>
        <translation>Служба котировок прислала пустой ответ для %1.</translation>
    </message>
    <message>
        <source>The quotes service answered with a web page, not price data.</source>
        <translation>Служба котировок ответила веб-страницей, а не котировками.</translation>
    </message>
    <message>
        <source>The quotes service&apos;s reply for %1 is not price data.</source>
        <translation>Ответ службы котировок для %1 не содержит котировок.</translation>
    </message>
    <message>
        <source>Line %1 of the quotes service&apos;s reply for %2 is not a price bar: %3</source>
        <translation>Строка %1 ответа службы котировок для %2 не является котировкой: %3</translation>
    </message>
    <message>
        <source>The quotes service sent no prices for %1.</source>
        <translation>Служба котировок не прислала котировок для %1.</translation>
    </message>
    <message>
        <source>The prices of %1 cannot be stored.</source>
        <translation>Котировки %1 не удаётся сохранить.</translation>
    </message>
    <message>
        <source>The prices of %1 were not stored: the new file would hold fewer bars than the old one.</source>
        <translation>Котировки %1 не сохранены: новый файл содержал бы меньше котировок, чем старый.</translation>
    </message>
    <message>
        <source>The stored file %1 could not be written: %2</source>
        <translation>Не удалось записать сохранённый файл %1: %2</translation>
    </message>
    <message>
        <source>The prices of %1 were not updated: its stored file is being rewritten already.</source>
        <translation>Котировки %1 не обновлены: их сохранённый файл уже перезаписывается.</translation>
    </message>
    <message>
        <source>The prices of %1 were not updated: %2.</source>
        <translation>Котировки %1 не обновлены: %2.</translation>
    </message>
    <message>
        <source>The update of %1 was stopped.</source>
        <translation>Обновление %1 остановлено.</translation>
    </message>
    <message>
        <source>The prices of %1 were not updated: its stored file was replaced during every download.</source>
        <translation>Котировки %1 не обновлены: сохранённый файл заменялся во время каждой загрузки.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::DataUpdater</name>
    <message>
        <source>The stored file of %1 holds no readable prices.</source>
        <translation>Сохранённый файл %1 не содержит читаемых котировок.</translation>
    </message>
    <message>
        <source>No prices are stored for %1.</source>
        <translation>Для %1 нет сохранённых котировок.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::EditCsvDialog</name>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The data for %1 could not be saved: %2</source>
        <translation>Не удалось сохранить данные для %1: %2</translation>
    </message>
    <message>
        <source>The data for </source>
        <translation>Данные для </translation>
    </message>
    <message>
        <source> was successfully saved</source>
        <translation> успешно сохранены</translation>
    </message>
    <message>
        <source>the prices are being updated. Save again when the update has ended.</source>
        <translation>котировки обновляются. Сохраните ещё раз, когда обновление завершится.</translation>
    </message>
    <message>
        <source>its stored file was changed after it was opened here. Open the data again to edit the new file.</source>
        <translation>сохранённый файл был изменён после того, как его открыли здесь. Откройте данные ещё раз, чтобы редактировать новый файл.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::FundamentalsQueue</name>
    <message>
        <source>the quotes service</source>
        <translation>сервис котировок</translation>
    </message>
</context>
<context>
    <name>QVBexorData::Informator</name>
    <message>
        <source>the quotes service</source>
        <translation>сервис котировок</translation>
    </message>
</context>
<context>
    <name>QVBexorData::MetaData</name>
    <message>
        <source>the quotes service sent nothing</source>
        <translation>сервис котировок ничего не прислал</translation>
    </message>
    <message>
        <source>the quotes service sent more than one row</source>
        <translation>сервис котировок прислал больше одной строки</translation>
    </message>
    <message>
        <source>the quotes service sent a web page or an error message</source>
        <translation>сервис котировок прислал веб-страницу или сообщение об ошибке</translation>
    </message>
    <message>
        <source>the quotes service sent fewer than 20 fields</source>
        <translation>сервис котировок прислал меньше 20 полей</translation>
    </message>
    <message>
        <source>the quotes service does not know the symbol</source>
        <translation>сервис котировок не знает этот символ</translation>
    </message>
    <message>
        <source>the quotes service sent a row of a price table</source>
        <translation>сервис котировок прислал строку таблицы цен</translation>
    </message>
    <message>
        <source>the field %1 of the reply is not a figure: %2</source>
        <translation>поле %1 ответа не является числом: %2</translation>
    </message>
    <message>
        <source>The fundamentals of %1 were not updated: %2.</source>
        <translation>Фундаментальные данные %1 не обновлены: %2.</translation>
    </message>
    <message>
        <source>The fundamentals were not updated: no symbol is current.</source>
        <translation>Фундаментальные данные не обновлены: текущий символ не выбран.</translation>
    </message>
    <message>
        <source>The fundamentals of %1 were not updated: the database refused the record.</source>
        <translation>Фундаментальные данные %1 не обновлены: база данных отклонила запись.</translation>
    </message>
    <message>
        <source>the quotes service sent bytes that are not text</source>
        <translation>сервис котировок прислал байты, которые не являются текстом</translation>
    </message>
    <message>
        <source>the quotes service sent a name and no fundamentals</source>
        <translation>сервис котировок прислал название без фундаментальных данных</translation>
    </message>
</context>
<context>
    <name>QVBexorData::QuoteImporter</name>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Не удаётся прочитать файл %1.</translation>
    </message>
    <message>
        <source>The file %1 holds binary data, not text.</source>
        <translation>Файл %1 содержит двоичные данные, а не текст.</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; cannot be stored.</source>
        <translation>Символ «%1» нельзя сохранить.</translation>
    </message>
    <message>
        <source>The stored file %1 could not be written: %2</source>
        <translation>Не удалось записать сохранённый файл %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 is not a price bar.</source>
        <translation>Строка %1 файла %2 не является котировкой.</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 is dated before the line above it.</source>
        <translation>Дата в строке %1 файла %2 раньше, чем в строке над ней.</translation>
    </message>
    <message>
        <source>The file %1 holds no price bars.</source>
        <translation>Файл %1 не содержит котировок.</translation>
    </message>
    <message>
        <source>The file %1 does not begin with the header line &quot;Date,Open,High,Low,Close,Volume,Adj Close&quot;.</source>
        <translation>Файл %1 не начинается со строки заголовка «Date,Open,High,Low,Close,Volume,Adj Close».</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 is not dated before the line above it.</source>
        <translation>Дата в строке %1 файла %2 не раньше, чем в строке над ней.</translation>
    </message>
    <message>
        <source>The header line %1 of the file %2 lacks one of the columns TICKER, DATE, OPEN, HIGH, LOW, CLOSE and VOL.</source>
        <translation>В строке заголовка %1 файла %2 нет одного из столбцов TICKER, DATE, OPEN, HIGH, LOW, CLOSE и VOL.</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 names no ticker.</source>
        <translation>В строке %1 файла %2 не указан тикер.</translation>
    </message>
    <message>
        <source>Line %1 of the file %2: %3</source>
        <translation>Строка %1 файла %2: %3</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 holds the price &quot;%3&quot;, which no market quotes: a price is a number from 0 to 1000000000.</source>
        <translation>Строка %1 файла %2 содержит цену «%3», которой нет ни на одном рынке: цена — это число от 0 до 1000000000.</translation>
    </message>
    <message>
        <source>The stored file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать сохранённый файл %1: %2</translation>
    </message>
    <message>
        <source>The MASTER file %1 cannot be read or lists no securities.</source>
        <translation>Не удаётся прочитать файл MASTER %1, или в нём нет ценных бумаг.</translation>
    </message>
    <message>
        <source>Entry %1 (%2) of the MASTER file %3 was not imported: %4</source>
        <translation>Запись %1 (%2) файла MASTER %3 не импортирована: %4</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>запись %1 (%2)</translation>
    </message>
    <message>
        <source>The symbol %1 is listed more than once in the MASTER file %2. Imported: entry %3 (%4, %5 bars up to %6). Left out: %7.</source>
        <translation>Символ %1 указан в файле MASTER %2 несколько раз. Импортирована запись %3 (%4, котировок: %5, по %6). Пропущены: %7.</translation>
    </message>
    <message>
        <source>Line %1 is not a price bar: a row holds a date (yyyy-MM-dd), the open, high, low and close, the volume and one more field, separated by commas.</source>
        <translation>Строка %1 не является котировкой: строка содержит дату (yyyy-MM-dd), цены открытия, максимума, минимума и закрытия, объём и ещё одно поле, разделённые запятыми.</translation>
    </message>
    <message>
        <source>Line %1 holds the price &quot;%2&quot;, which no market quotes: a price is a number from 0 to 1000000000.</source>
        <translation>Строка %1 содержит цену «%2», которой нет ни на одном рынке: цена — это число от 0 до 1000000000.</translation>
    </message>
    <message>
        <source>The stored file of %1 is being rewritten already; import it again when that has ended.</source>
        <translation>Сохранённый файл %1 уже перезаписывается; импортируйте его ещё раз, когда это завершится.</translation>
    </message>
    <message>
        <source>The prices of %1 were not stored: %2.</source>
        <translation>Котировки %1 не сохранены: %2.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::StoreSave</name>
    <message>
        <source>The temporary file %1 was removed before it could replace the file.</source>
        <translation>Временный файл %1 был удалён, прежде чем он смог заменить файл.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::SymbolCheck</name>
    <message>
        <source>%1 (%2 characters)</source>
        <translation>%1 (знаков: %2)</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; cannot be stored: %2.</source>
        <translation>Символ «%1» нельзя сохранить: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>он слишком длинный</translation>
    </message>
    <message>
        <source>it begins with a dot</source>
        <translation>он начинается с точки</translation>
    </message>
    <message>
        <source>it contains a slash</source>
        <translation>он содержит косую черту</translation>
    </message>
    <message>
        <source>it contains a control character</source>
        <translation>он содержит управляющий символ</translation>
    </message>
    <message>
        <source>it contains an invisible or broken character</source>
        <translation>он содержит невидимый или недопустимый символ</translation>
    </message>
</context>
<context>
    <name>QVBexorData::SymbolLock</name>
    <message>
        <source>another instance of the program is rewriting its stored file</source>
        <translation>другой экземпляр программы перезаписывает их сохранённый файл</translation>
    </message>
    <message>
        <source>its stored file cannot be locked for the rewrite (%1: %2)</source>
        <translation>их сохранённый файл нельзя заблокировать для перезаписи (%1: %2)</translation>
    </message>
    <message>
        <source>the wait for another instance of the program was ended</source>
        <translation>ожидание другого экземпляра программы прервано</translation>
    </message>
</context>
<context>
    <name>QVBexorView::CandlesExpertPanel</name>
    <message>
        <source>Pattern Name</source>
        <translation>Название модели</translation>
    </message>
    <message>
        <source>Activate Guru</source>
        <translation>Включить гуру</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Слияние</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильные</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычные</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Слабые</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartDialog</name>
    <message>
        <source>&amp;3D</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>&amp;Colored</source>
        <translation>&amp;Цветной</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartLayer</name>
    <message>
        <source>high:	%1
open:	%2
close:	%3
low:	%4</source>
        <translation>макс.:	%1
откр.:	%2
закр.:	%3
мин.:	%4</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartTemplate</name>
    <message>
        <source>not a template (line %1, column %2: %3)</source>
        <translation>это не шаблон (строка %1, столбец %2: %3)</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartView</name>
    <message>
        <source>Price: %1
Date: %2</source>
        <translation>Цена: %1
Дата: %2</translation>
    </message>
    <message>
        <source>Price:	%1
Difference:	%2
Profit:	%3%
Quotes:	%4
Date:	%5</source>
        <translation>Цена:	%1
Разница:	%2
Прибыль:	%3%
Котировки:	%4
Дата:	%5</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DataEditor</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрытие</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DataEditorDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Открытие:</translation>
    </message>
    <message>
        <source>High:</source>
        <translation>Максимум:</translation>
    </message>
    <message>
        <source>Low:</source>
        <translation>Минимум:</translation>
    </message>
    <message>
        <source>Close:</source>
        <translation>Закрытие:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Объём:</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DocWindow</name>
    <message>
        <source> [modified]</source>
        <translation> [изменён]</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Open Script file</source>
        <translation>Открыть файл скрипта</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Файл не выбран.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Save Script file</source>
        <translation>Сохранить файл скрипта</translation>
    </message>
    <message>
        <source>No file name was chosen.</source>
        <translation>Имя файла не выбрано.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DrawObjectsDialog</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorFactory</name>
    <message>
        <source>The script&apos;s name &quot;%1&quot; cannot stand in its text: the name before the first dot is the script&apos;s variable, and the script engine takes only Latin letters (A to Z), digits, &quot;_&quot; and &quot;$&quot; in a name, no digit first. Rename the file.</source>
        <translation>Имя скрипта &quot;%1&quot; не может стоять в его тексте: имя до первой точки — это переменная скрипта, а движок скриптов принимает в имени только латинские буквы (от A до Z), цифры, &quot;_&quot; и &quot;$&quot;, причём цифра не может быть первой. Переименуйте файл.</translation>
    </message>
    <message>
        <source>The script&apos;s name &quot;%1&quot; cannot stand in its text: the name before the first dot is the script&apos;s variable, and &quot;%1&quot; is a word of the script language. Rename the file.</source>
        <translation>Имя скрипта &quot;%1&quot; не может стоять в его тексте: имя до первой точки — это переменная скрипта, а &quot;%1&quot; — слово языка скриптов. Переименуйте файл.</translation>
    </message>
    <message>
        <source>The script&apos;s name &quot;%1&quot; is a built-in indicator&apos;s: the name before the first dot is the script&apos;s variable, and once the script fetches that indicator (Shared.getIndicator(&quot;%1&quot;)) the name stands for the indicator instead. Rename the file.</source>
        <translation>Имя скрипта &quot;%1&quot; совпадает с именем встроенного индикатора: имя до первой точки — это переменная скрипта, и как только скрипт получает этот индикатор (Shared.getIndicator(&quot;%1&quot;)), это имя обозначает уже индикатор. Переименуйте файл.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorFactoryWidget</name>
    <message>
        <source>Indicator Editor</source>
        <translation>Редактор индикаторов</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add to price view / chart</source>
        <translation>Добавить в окно цены / график</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>New Indicator</source>
        <translation>Новый индикатор</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>More Indicators</source>
        <translation>Больше индикаторов</translation>
    </message>
    <message>
        <source>&amp;New Indicator</source>
        <translation>&amp;Новый индикатор</translation>
    </message>
    <message>
        <source>&amp;More Indicators</source>
        <translation>&amp;Больше индикаторов</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Add View</source>
        <translation>&amp;Добавить окно</translation>
    </message>
    <message>
        <source>A&amp;dd to price view / chart</source>
        <translation>Добавить в окно &amp;цены / график</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>A script name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters: scripts are kept in the library&apos;s own folder.</source>
        <translation>Имя скрипта не может содержать &quot;/&quot;, &quot;\&quot;, &quot;..&quot; или управляющие символы: скрипты хранятся в собственной папке библиотеки.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script: the name is taken by the scripting environment, and the script&apos;s variable would hide what scripts reach by it.</source>
        <translation>&quot;%1&quot; не может быть именем скрипта: это имя занято средой скриптов, и переменная скрипта скрыла бы то, к чему скрипты обращаются по нему.</translation>
    </message>
    <message>
        <source>Indicator Name:</source>
        <translation>Имя индикатора:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can not create an indicator without name</source>
        <translation>Нельзя создать индикатор без имени</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>This file already exists.Press Ok to open the file</source>
        <translation>Этот файл уже существует. Нажмите ОК, чтобы открыть его</translation>
    </message>
    <message>
        <source>Can not create the file</source>
        <translation>Не удаётся создать файл</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete</source>
        <translation>Вы действительно хотите удалить</translation>
    </message>
    <message>
        <source>Can not remove the indicator</source>
        <translation>Не удаётся удалить индикатор</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script. The name before the first dot is the script&apos;s variable: it starts with a Latin letter (A to Z), &quot;_&quot; or &quot;$&quot;, holds only Latin letters, digits, &quot;_&quot; and &quot;$&quot;, and is no word of the script language.</source>
        <translation>&quot;%1&quot; не может быть именем скрипта. Имя до первой точки — это переменная скрипта: оно начинается с латинской буквы (от A до Z), &quot;_&quot; или &quot;$&quot;, содержит только латинские буквы, цифры, &quot;_&quot; и &quot;$&quot; и не совпадает ни с одним словом языка скриптов.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script: the new script&apos;s template uses the name for something else (the program calls the script&apos;s functions init, start, draw and deinit).</source>
        <translation>&quot;%1&quot; не может быть именем скрипта: шаблон нового скрипта использует это имя для другого (программа вызывает функции скрипта init, start, draw и deinit).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script: a built-in indicator has the name, and once the script fetches that indicator (Shared.getIndicator(&quot;%1&quot;)) its variable stands for the indicator instead of the script.</source>
        <translation>&quot;%1&quot; не может быть именем скрипта: так называется встроенный индикатор, и как только скрипт получает этот индикатор (Shared.getIndicator(&quot;%1&quot;)), его переменная обозначает индикатор, а не скрипт.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorLayerRemoveDialog</name>
    <message>
        <source>Remove Indicator(s)</source>
        <translation>Удалить индикатор(ы)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorView</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QVBexorView::Painter</name>
    <message>
        <source>The image %1 can not be read: %2</source>
        <translation>Не удаётся прочитать изображение %1: %2</translation>
    </message>
    <message>
        <source>The image %1 is not a regular file</source>
        <translation>Изображение %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>The image %1 is larger than %2 MiB</source>
        <translation>Изображение %1 больше %2 МиБ</translation>
    </message>
    <message>
        <source>The image %1 has more than %2 pixels</source>
        <translation>Изображение %1 содержит более %2 пикселей</translation>
    </message>
</context>
<context>
    <name>QVBexorView::RSI</name>
    <message>
        <source>There is no series to calibrate.</source>
        <translation>Нет ряда для калибровки.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; cannot be written: %2</source>
        <translation>Отчёт «%1» не удаётся записать: %2</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be written: %2</source>
        <translation>Не удалось записать отчёт «%1»: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorView::RunningBoard</name>
    <message>
        <source>Remove All Items</source>
        <translation>Удалить все элементы</translation>
    </message>
    <message>
        <source>Reset Default Items</source>
        <translation>Восстановить элементы по умолчанию</translation>
    </message>
    <message>
        <source>Please, wait. Updating of the &quot;</source>
        <translation>Пожалуйста, подождите. Обновление &quot;</translation>
    </message>
    <message>
        <source>&quot; is in progress.</source>
        <translation>&quot; выполняется.</translation>
    </message>
    <message>
        <source>Running Board</source>
        <translation>Бегущая строка</translation>
    </message>
    <message>
        <source>No quotes of &quot;%1&quot; are stored, and none could be downloaded.</source>
        <translation>Котировки «%1» не сохранены, и загрузить их не удалось.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::RunningBoardContainer</name>
    <message>
        <source>Running Board On/Off</source>
        <translation>Бегущая строка вкл/выкл</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ScriptBounds</name>
    <message>
        <source>The argument %1 is %2; here it may be at most %3</source>
        <translation>Аргумент %1 равен %2; здесь он может быть не больше %3</translation>
    </message>
    <message>
        <source>The argument %1 is %2; here it must be a finite number</source>
        <translation>Аргумент %1 равен %2; здесь он должен быть конечным числом</translation>
    </message>
    <message>
        <source>The argument %1 is %2; here it may be at most %3 either side of 0</source>
        <translation>Аргумент %1 равен %2; здесь он может отстоять от 0 не больше чем на %3</translation>
    </message>
    <message>
        <source>The argument %1 is %2 characters long; here it may be at most %3</source>
        <translation>Аргумент %1 длиной %2 символов; здесь допускается не больше %3</translation>
    </message>
    <message>
        <source>The argument %1 is %2 values long; here it may be at most %3</source>
        <translation>Аргумент %1 длиной %2 значений; здесь допускается не больше %3</translation>
    </message>
    <message>
        <source>The argument %1 is %2; here it may not be below 0</source>
        <translation>Аргумент %1 равен %2; здесь он не может быть меньше 0</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ScriptEditor</name>
    <message>
        <source>Edit Tools</source>
        <translation>Инструменты правки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Выпустить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Run in price view / chart </source>
        <translation>Запустить в окне цены / графике </translation>
    </message>
    <message>
        <source>Run in separate view</source>
        <translation>Запустить в отдельном окне</translation>
    </message>
    <message>
        <source>Debug in price view / chart</source>
        <translation>Отладить в окне цены / графике</translation>
    </message>
    <message>
        <source>Debug in separate view</source>
        <translation>Отладить в отдельном окне</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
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
        <source>Clear Output</source>
        <translation>Очистить вывод</translation>
    </message>
    <message>
        <source>%1 is a released script and cannot be edited; edit its .js file instead.</source>
        <translation>%1 — выпущенный скрипт, его нельзя изменить; измените вместо него его файл .js.</translation>
    </message>
    <message>
        <source>The script was not loaded. %1</source>
        <translation>Скрипт не загружен. %1</translation>
    </message>
    <message>
        <source>Not released: the script has no name.</source>
        <translation>Не выпущен: у скрипта нет имени.</translation>
    </message>
    <message>
        <source>Not released: %1 could not be written. %2</source>
        <translation>Не выпущен: не удалось записать %1. %2</translation>
    </message>
    <message>
        <source>%1 characters that a released script cannot hold were written as &quot;?&quot;.</source>
        <translation>Символы, недопустимые в выпущенном скрипте (%1), записаны как &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Not run: the script could not be saved.</source>
        <translation>Не запущен: не удалось сохранить скрипт.</translation>
    </message>
    <message>
        <source>Not debugged: the script could not be saved.</source>
        <translation>Отладка не начата: не удалось сохранить скрипт.</translation>
    </message>
    <message>
        <source>Line:%1 , Column:%2</source>
        <translation>Строка:%1 , столбец:%2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source> Script Editor</source>
        <translation> — редактор скриптов</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ScriptEditorParameters</name>
    <message>
        <source>Predefined Colors</source>
        <translation>Готовые цветовые схемы</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Code Lines</source>
        <translation>Номера строк</translation>
    </message>
</context>
<context>
    <name>QVBexorView::SeriesBridge</name>
    <message>
        <source>A series of %1 values is longer than the %2 a script may be given</source>
        <translation>Ряд из %1 значений длиннее %2, которые можно передать скрипту</translation>
    </message>
</context>
<context>
    <name>QVBexorView::TransparencyParameters</name>
    <message>
        <source>Predefined Transparencies</source>
        <translation>Предустановленная прозрачность</translation>
    </message>
    <message>
        <source> Transparency(default)</source>
        <translation> прозрачность (по умолчанию)</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Отладчик</translation>
    </message>
    <message>
        <source>Context Menus</source>
        <translation>Контекстные меню</translation>
    </message>
    <message>
        <source>UltraRadioBox Popups</source>
        <translation>Всплывающие окна UltraRadioBox</translation>
    </message>
    <message>
        <source>Chart Dialogs</source>
        <translation>Диалоги графика</translation>
    </message>
</context>
<context>
    <name>QVBexorView::UserIndicator</name>
    <message>
        <source> Debugger</source>
        <translation> — отладчик</translation>
    </message>
    <message>
        <source>Parse error</source>
        <translation>Ошибка разбора</translation>
    </message>
    <message>
        <source>Syntax Error: </source>
        <translation>Синтаксическая ошибка: </translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Строка: </translation>
    </message>
    <message>
        <source>; Column: </source>
        <translation>; столбец: </translation>
    </message>
    <message>
        <source>Exception: </source>
        <translation>Исключение: </translation>
    </message>
    <message>
        <source>
Backtrace: </source>
        <translation>
Стек вызовов: </translation>
    </message>
    <message>
        <source>Evaluation Error: </source>
        <translation>Ошибка выполнения: </translation>
    </message>
    <message>
        <source>Script error: </source>
        <translation>Ошибка скрипта: </translation>
    </message>
    <message>
        <source>scripts call each other too deeply (%1 levels)</source>
        <translation>слишком глубокая вложенность вызовов скриптов (уровней: %1)</translation>
    </message>
    <message>
        <source>stopped after running longer than %1 seconds</source>
        <translation>остановлен: выполнялся дольше %1 с</translation>
    </message>
    <message>
        <source>EXCEPTION!!!</source>
        <translation>ИСКЛЮЧЕНИЕ!!!</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>EXEPTION!!!</source>
        <translation>ИСКЛЮЧЕНИЕ!!!</translation>
    </message>
    <message>
        <source>Exeption</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The indicator no longer exists</source>
        <translation>Индикатор больше не существует</translation>
    </message>
    <message>
        <source>The indicator %1 no longer exists</source>
        <translation>Индикатор %1 больше не существует</translation>
    </message>
    <message>
        <source>The indicator %1 can not be handed to a script</source>
        <translation>Индикатор %1 нельзя передать скрипту</translation>
    </message>
    <message>
        <source>Script error: Unknown binary format</source>
        <translation>Ошибка скрипта: неизвестный двоичный формат</translation>
    </message>
    <message>
        <source>A script may not send the signal %1</source>
        <translation>Скрипт не может посылать сигнал %1</translation>
    </message>
</context>
<context>
    <name>QVBexorView::View</name>
    <message>
        <source>Remove Indicator...</source>
        <translation>Удалить индикатор...</translation>
    </message>
    <message>
        <source>Draw Objects...</source>
        <translation>Графические объекты...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Сетка</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ViewOperationsPanel</name>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Day Time Frame</source>
        <translation>Дневной период</translation>
    </message>
    <message>
        <source>Week Time Frame</source>
        <translation>Недельный период</translation>
    </message>
    <message>
        <source>Month Time Frame</source>
        <translation>Месячный период</translation>
    </message>
    <message>
        <source>Quartal Time Frame</source>
        <translation>Квартальный период</translation>
    </message>
    <message>
        <source>Year Time Frame</source>
        <translation>Годовой период</translation>
    </message>
    <message>
        <source>Week Separators</source>
        <translation>Разделители недель</translation>
    </message>
    <message>
        <source>Month Separators</source>
        <translation>Разделители месяцев</translation>
    </message>
    <message>
        <source>Quartal Separators</source>
        <translation>Разделители кварталов</translation>
    </message>
    <message>
        <source>Year Separators</source>
        <translation>Разделители лет</translation>
    </message>
    <message>
        <source>No Separators</source>
        <translation>Без разделителей</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Линейный график</translation>
    </message>
    <message>
        <source>Candle Chart</source>
        <translation>Свечной график</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Барный график</translation>
    </message>
    <message>
        <source>No Chart</source>
        <translation>Без графика</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Ray</source>
        <translation>Луч</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Режим указателя</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>CRP(Current Price)/EOD(End Of Day) View Mode</source>
        <translation>Режим: текущая цена (CRP) / конец дня (EOD)</translation>
    </message>
    <message>
        <source>Web Information</source>
        <translation>Информация из сети</translation>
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
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Save for Excel</source>
        <translation>Сохранить для Excel</translation>
    </message>
    <message>
        <source>&amp;Templates</source>
        <translation>&amp;Шаблоны</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;FONT COLOR=#CFCFCF&gt;Delay&lt;br&gt;at least 15min.&lt;/FONT&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;FONT COLOR=#CFCFCF&gt;Задержка&lt;br&gt;не менее 15 мин.&lt;/FONT&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&amp;Predefined Templates</source>
        <translation>&amp;Готовые шаблоны</translation>
    </message>
    <message>
        <source>&amp;Save Template</source>
        <translation>&amp;Сохранить шаблон</translation>
    </message>
    <message>
        <source>&amp;Delete Template</source>
        <translation>&amp;Удалить шаблон</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The template %1 can not be read: %2</source>
        <translation>Шаблон %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>Save template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>Remove &quot;</source>
        <translation>Удалить шаблон &quot;</translation>
    </message>
    <message>
        <source>&quot; template?</source>
        <translation>&quot;?</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; can not be deleted: %2</source>
        <translation>Шаблон &quot;%1&quot; не удаётся удалить: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ViewParameters</name>
    <message>
        <source>Predefined Colors</source>
        <translation>Готовые цветовые схемы</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Margin Background</source>
        <translation>Фон поля</translation>
    </message>
    <message>
        <source>Margin Numbers</source>
        <translation>Числа на поле</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Up Bar</source>
        <translation>Растущий бар</translation>
    </message>
    <message>
        <source>Down Bar</source>
        <translation>Падающий бар</translation>
    </message>
    <message>
        <source>Up Candle</source>
        <translation>Растущая свеча</translation>
    </message>
    <message>
        <source>Down Candle</source>
        <translation>Падающая свеча</translation>
    </message>
    <message>
        <source>3D Candles</source>
        <translation>Объёмные свечи</translation>
    </message>
    <message>
        <source>Up Candle Border</source>
        <translation>Контур растущей свечи</translation>
    </message>
    <message>
        <source>Down Candle Border</source>
        <translation>Контур падающей свечи</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ViewsContainer</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>the picture could not be turned into PNG</source>
        <translation>изображение не удалось преобразовать в PNG</translation>
    </message>
    <message>
        <source>The screenshot can not be saved to %1: %2</source>
        <translation>Снимок экрана не удаётся сохранить в %1: %2</translation>
    </message>
    <message>
        <source>The chart data can not be saved to %1</source>
        <translation>Данные графика не удаётся сохранить в %1</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Сохранить снимок экрана</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Сохранить CSV</translation>
    </message>
    <message>
        <source>The template can not be saved to %1: %2</source>
        <translation>Шаблон не удаётся сохранить в %1: %2</translation>
    </message>
    <message>
        <source>The template %1 can not be read: %2</source>
        <translation>Шаблон %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>The template %1 can not be used: %2</source>
        <translation>Шаблон %1 не удаётся применить: %2</translation>
    </message>
    <message>
        <source>The template can not be used: %1</source>
        <translation>Шаблон не удаётся применить: %1</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Сохранить шаблон</translation>
    </message>
</context>
<context>
    <name>QVBexorView::Volume</name>
    <message>
        <source>Tsd.</source>
        <translation>тыс.</translation>
    </message>
    <message>
        <source>Mio.</source>
        <translation>млн</translation>
    </message>
    <message>
        <source>Bio.</source>
        <translation>млрд</translation>
    </message>
</context>
<context>
    <name>QVRequest::Downloader</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>QVRequest::FtpSession</name>
    <message>
        <source>The command was refused: its argument holds a line break or a NUL character.</source>
        <translation>Команда отклонена: её аргумент содержит перевод строки или символ NUL.</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Узел %1 не найден</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Не удалось загрузить файл:
%1</translation>
    </message>
    <message>
        <source>The device is not open for writing.</source>
        <translation>Устройство не открыто для записи.</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Не удалось выгрузить файл:
%1</translation>
    </message>
    <message>
        <source>The device is not open for reading.</source>
        <translation>Устройство не открыто для чтения.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Не указано имя файла.</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>Не удалось запустить библиотеку FTP.</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Узел %1 отклонил соединение</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Не удалось войти:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Не удалось получить список каталога:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Не удалось сменить каталог:
%1</translation>
    </message>
    <message>
        <source>Unknown error: %1</source>
        <translation>Неизвестная ошибка: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>Список слишком велик.</translation>
    </message>
    <message>
        <source>The device was deleted.</source>
        <translation>Устройство было удалено.</translation>
    </message>
</context>
<context>
    <name>QVRequest::RequestPolicy</name>
    <message>
        <source>%1 sent a reply that could not be used: %2</source>
        <translation>%1 прислал непригодный ответ: %2</translation>
    </message>
    <message>
        <source>%1 answered with the error status %2</source>
        <translation>%1 ответил с кодом ошибки %2</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>Не удалось связаться с %1: %2</translation>
    </message>
</context>
<context>
    <name>QVViewer::PreviewArea</name>
    <message>
        <source>Cannot load %1.</source>
        <translation>Не удаётся загрузить %1.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::AboutDialog</name>
    <message>
        <source>Build of %1</source>
        <translation>Сборка от %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Все права защищены.</translation>
    </message>
    <message>
        <source> Info</source>
        <translation> — сведения</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>%1: technical analysis of stock prices</source>
        <translation>%1: технический анализ курсов акций</translation>
    </message>
</context>
<context>
    <name>QVWidgets::AniSwitch</name>
    <message>
        <source>Switch on or off</source>
        <translation>Включить или выключить</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>QVWidgets::AppMenu</name>
    <message>
        <source>Rate this App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Contacts Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Страница поддержки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ComboProgress</name>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>QVWidgets::CommunityButton</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>QVWidgets::DirView</name>
    <message>
        <source>Dir View</source>
        <translation>Папки</translation>
    </message>
</context>
<context>
    <name>QVWidgets::EditorPanel</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Предварительный просмотр…</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align Justify</source>
        <translation>По ширине</translation>
    </message>
</context>
<context>
    <name>QVWidgets::EmailEdit</name>
    <message>
        <source>Send an ecard</source>
        <translation>Отправить открытку</translation>
    </message>
    <message>
        <source>Send an email</source>
        <translation>Отправить письмо</translation>
    </message>
</context>
<context>
    <name>QVWidgets::FileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить файл?</translation>
    </message>
</context>
<context>
    <name>QVWidgets::HelpDialog</name>
    <message>
        <source>&amp;Never show on start</source>
        <translation>&amp;Не показывать при запуске</translation>
    </message>
    <message>
        <source> Introduction</source>
        <translation> — введение</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QVWidgets::HelpViewArea</name>
    <message>
        <source>Slide %1</source>
        <translation>Слайд %1</translation>
    </message>
</context>
<context>
    <name>QVWidgets::IconView</name>
    <message>
        <source>&amp;Open In Separate View</source>
        <translation>&amp;Открыть в отдельном окне</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ImageNoteEditor</name>
    <message>
        <source>Drag&amp;Drop this into Skype, Mail, GoogleDrive-Folder etc.</source>
        <translation>Перетащите это в Skype, почту, папку GoogleDrive и т. д.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>MoreApps</source>
        <translation>Другие программы</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Filled Oval</source>
        <translation>Закрашенный овал</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Do you want to save the current changes to the file?</source>
        <translation>Сохранить текущие изменения в файл?</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Не удалось сохранить изображение:
%1</translation>
    </message>
    <message>
        <source>The changes of the curent image are not saved.
After creation of the new screen shot these changes will be lost.
Continue?</source>
        <translation>Изменения текущего изображения не сохранены.
После создания нового снимка экрана они будут потеряны.
Продолжить?</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ImageNoteWorkArea</name>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить изображение</translation>
    </message>
</context>
<context>
    <name>QVWidgets::InputDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QVWidgets::LinkDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Do you want to know what you can achieve&lt;BR&gt;with Orvanta?</source>
        <translation>Хотите узнать, чего можно достичь&lt;BR&gt;с Orvanta?</translation>
    </message>
    <message>
        <source>&lt;BR&gt;(Watch the Video Introduction)&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;BR&gt;(Посмотрите видеовведение)&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Больше не показывать этот диалог</translation>
    </message>
</context>
<context>
    <name>QVWidgets::LockWaitNotice</name>
    <message>
        <source>&lt;H2&gt;&lt;CENTER&gt;Waiting for another instance of the program to finish rewriting %1 ...&lt;/CENTER&gt;&lt;/H2&gt;</source>
        <translation>&lt;H2&gt;&lt;CENTER&gt;Ожидание, пока другой экземпляр программы закончит перезапись %1 ...&lt;/CENTER&gt;&lt;/H2&gt;</translation>
    </message>
</context>
<context>
    <name>QVWidgets::MenuButton</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>QVWidgets::MessageBox</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>YesAll</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>NoAll</source>
        <translation>Нет для всех</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NoScreenShotWidget</name>
    <message>
        <source>No!</source>
        <translation>Нет!</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NoteEditDragPreview</name>
    <message>
        <source>Drag</source>
        <translation>Тащить</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NoteEditWidget</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Мельче</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NumberEntry</name>
    <message>
        <source>The number has its decimal point (%1) already.</source>
        <translation>В числе уже есть десятичный разделитель (%1).</translation>
    </message>
    <message>
        <source>Digits are grouped in threes, and only before the decimal point.</source>
        <translation>Цифры разделяются на группы по три, и только до десятичного разделителя.</translation>
    </message>
    <message>
        <source>Digits grouped in threes do not start with 0.</source>
        <translation>Число, разделённое на группы по три цифры, не начинается с 0.</translation>
    </message>
    <message>
        <source>This field takes numbers from %1 to %2, without groups of thousands.</source>
        <translation>Это поле принимает числа от %1 до %2, без разделения на группы разрядов.</translation>
    </message>
    <message>
        <source>This field takes numbers from %1 to %2.</source>
        <translation>Это поле принимает числа от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::PngFile</name>
    <message>
        <source>There is no picture to write.</source>
        <translation>Нет изображения для записи.</translation>
    </message>
    <message>
        <source>The picture could not be turned into PNG.</source>
        <translation>Не удалось записать изображение в формате PNG.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::PromoMenuBar</name>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>App Menu</source>
        <translation>Меню приложения</translation>
    </message>
</context>
<context>
    <name>QVWidgets::RateReminderDialog</name>
    <message>
        <source>&amp;Rate It Now</source>
        <translation>&amp;Оценить сейчас</translation>
    </message>
    <message>
        <source>&lt;br&gt;rate it in the App Store.&lt;br&gt;Thanks!&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;br&gt;оцените его в App Store.&lt;br&gt;Спасибо!&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ReminderDialog</name>
    <message>
        <source>&amp;Maybe Later</source>
        <translation>&amp;Может быть, позже</translation>
    </message>
    <message>
        <source>&amp;Never Ask Me Again</source>
        <translation>&amp;Больше не спрашивать</translation>
    </message>
    <message>
        <source>Help Spread the Word</source>
        <translation>Расскажите о программе</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H3&gt;If you like </source>
        <translation>&lt;CENTER&gt;&lt;H3&gt;Если вам нравится </translation>
    </message>
    <message>
        <source>-App,</source>
        <translation>-App,</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ResolutionSetupWidget</name>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ScreenCropper</name>
    <message>
        <source>Select the area you want to crop.
</source>
        <translation>Выделите область, которую нужно вырезать.
</translation>
    </message>
    <message>
        <source>The image file will be saved </source>
        <translation>Файл изображения будет сохранён </translation>
    </message>
    <message>
        <source>Hold [ALT] to go, after screenshot is done, to its location
</source>
        <translation>Удерживайте [ALT], чтобы после снимка перейти к его расположению
</translation>
    </message>
    <message>
        <source>Press [ESC] to cancel this operation</source>
        <translation>Нажмите [ESC], чтобы отменить операцию</translation>
    </message>
    <message>
        <source>Select the area you want to crop. 
</source>
        <translation>Выделите область, которую нужно вырезать. 
</translation>
    </message>
    <message>
        <source>(to cancel this operation press ESC button)</source>
        <translation>(для отмены нажмите клавишу ESC)</translation>
    </message>
    <message>
        <source>on Desktop</source>
        <translation>на рабочем столе</translation>
    </message>
    <message>
        <source>in Home Location</source>
        <translation>в домашней папке</translation>
    </message>
</context>
<context>
    <name>QVWidgets::SearchFilter</name>
    <message>
        <source>Search Filter</source>
        <translation>Фильтр поиска</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
</context>
<context>
    <name>QVWidgets::SettingsDialog</name>
    <message>
        <source> Settings</source>
        <translation> — настройки</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Save the Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load the Settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>The settings could not be saved to
%1</source>
        <translation>Не удалось сохранить настройки в
%1</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Загрузка настроек</translation>
    </message>
    <message>
        <source>The settings could not be read from
%1</source>
        <translation>Не удалось прочитать настройки из
%1</translation>
    </message>
</context>
<context>
    <name>QVWidgets::SystemBrowser</name>
    <message>
        <source>E-mail not started</source>
        <translation>Письмо не создано</translation>
    </message>
    <message>
        <source>This mail link was refused: it asks the mail program for more than recipients, a subject and a text.</source>
        <translation>Эта почтовая ссылка отклонена: она просит у почтовой программы больше, чем получателей, тему и текст.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TellDialog</name>
    <message>
        <source>&lt;CENTER&gt;&lt;H3&gt;If you like &quot;</source>
        <translation>&lt;CENTER&gt;&lt;H3&gt;Если вам нравится &quot;</translation>
    </message>
    <message>
        <source>, &lt;br&gt;please share it with your friends.&lt;br&gt;Thanks!&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>, &lt;br&gt;расскажите о нём друзьям.&lt;br&gt;Спасибо!&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TellReminderDialog</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>&lt;br&gt;Share it with Your Friends.&lt;br&gt;Thanks!&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;br&gt;расскажите о нём друзьям.&lt;br&gt;Спасибо!&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TellWidget</name>
    <message>
        <source>Share on FaceBook</source>
        <translation>Поделиться в FaceBook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Поделиться в Twitter</translation>
    </message>
    <message>
        <source>Tell a friend by e-mail</source>
        <translation>Рассказать другу по электронной почте</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TopWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>QVWidgets::UnopenedBox</name>
    <message>
        <source>Page not opened</source>
        <translation>Страница не открыта</translation>
    </message>
    <message>
        <source>No web browser answered, so this page could not be opened. Its address, to copy into a browser:</source>
        <translation>Веб-браузер не ответил, поэтому эту страницу не удалось открыть. Её адрес для копирования в браузер:</translation>
    </message>
    <message>
        <source>E-mail not started</source>
        <translation>Письмо не создано</translation>
    </message>
    <message>
        <source>No mail program answered, so this e-mail could not be started. Its address, to copy into a mail program:</source>
        <translation>Почтовая программа не ответила, поэтому это письмо не удалось создать. Его адрес для копирования в почтовую программу:</translation>
    </message>
    <message>
        <source>Folder not shown</source>
        <translation>Папка не показана</translation>
    </message>
    <message>
        <source>No file manager answered, so this folder could not be shown. Its path, to copy into a file manager:</source>
        <translation>Файловый менеджер не ответил, поэтому эту папку не удалось показать. Её путь для копирования в файловый менеджер:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QVWidgets::Updater</name>
    <message>
        <source>The newer version of Orvanta is available.
Go to the updates web page?</source>
        <translation>Доступна новая версия Orvanta.
Перейти на страницу обновлений?</translation>
    </message>
    <message>
        <source>The update check failed: the updates page names no version.
Try to go to the update web page?</source>
        <translation>Проверка обновлений не удалась: страница обновлений не называет версию.
Попробовать открыть страницу обновлений?</translation>
    </message>
    <message>
        <source>No internet connection is available.
Try to go to the update web page?</source>
        <translation>Нет подключения к интернету.
Попробовать открыть страницу обновлений?</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;You are using the latest version available.&lt;BR&gt;Go to the updates web page?&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Вы используете последнюю доступную версию.&lt;BR&gt;Перейти на страницу обновлений?&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;H1&gt;&lt;CENTER&gt;Searching for the updates&lt;BR&gt;Please, wait ...&lt;/CENTER&gt;&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;&lt;CENTER&gt;Поиск обновлений&lt;BR&gt;Пожалуйста, подождите ...&lt;/CENTER&gt;&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QVWidgets::UpdaterDialog</name>
    <message>
        <source> Updates Notification</source>
        <translation> — обновления</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Check for updates on start</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
</context>
<context>
    <name>QVWidgets::VirtualResolutionDialog</name>
    <message>
        <source>Virtual Resolution Mode</source>
        <translation>Режим виртуального разрешения</translation>
    </message>
    <message>
        <source>Normal Model</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Virtual Resolution</source>
        <translation>Виртуальное разрешение</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>OpenGL Acceleration</source>
        <translation>Ускорение OpenGL</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
</context>
<context>
    <name>QVWidgets::WebLoadWatch</name>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Сервер ответил %1 %2.</translation>
    </message>
    <message>
        <source>The host did not answer within a second.</source>
        <translation>Хост не ответил в течение секунды.</translation>
    </message>
    <message>
        <source>The host did not answer within %1 seconds.</source>
        <translation>Хост не ответил в течение %1 с.</translation>
    </message>
    <message>
        <source>The page did not load.</source>
        <translation>Страница не загрузилась.</translation>
    </message>
    <message>
        <source>This page could not be loaded</source>
        <translation>Не удалось загрузить эту страницу</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>The host of this address is the setting %1 in the section [Orvanta2] of settings.plist; point it at a site that serves this page.</source>
        <translation>Хост этого адреса задан настройкой %1 в разделе [Orvanta2] файла settings.plist; укажите в ней сайт, который отдаёт эту страницу.</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>File Actions</source>
        <translation>Действия с файлами</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Предварительный просмотр…</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Экспорт в PDF…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit Actions</source>
        <translation>Действия правки</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>Фор&amp;мат</translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation>Действия формата</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Жирный</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Подчёркнутый</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>По &amp;левому краю</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>По &amp;центру</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>По &amp;правому краю</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>По &amp;ширине</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Цвет…</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Форматированный текст</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Открыть файл…</translation>
    </message>
    <message>
        <source>HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>Файлы HTML (*.htm *.html);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>this kind of file is not supported</source>
        <translation>этот тип файлов не поддерживается</translation>
    </message>
    <message>
        <source>the document could not be converted</source>
        <translation>документ не удалось преобразовать</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>Файлы ODF (*.odt);;Файлы HTML (*.htm *.html);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Печать документа</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>Can not create the template without name</source>
        <translation>Нельзя создать шаблон без имени</translation>
    </message>
    <message>
        <source>A template name can not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;</source>
        <translation>Имя шаблона не может содержать &quot;/&quot;, &quot;\&quot; или &quot;..&quot;</translation>
    </message>
    <message>
        <source>A template name can not hold control characters</source>
        <translation>Имя шаблона не может содержать управляющие символы</translation>
    </message>
</context>
</TS>
