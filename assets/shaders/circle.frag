// Cuts a sprite to the largest circle that fits in it, and gives that a border of u_borderColor.
// u_aspectRatio: the sprite's width over its height.
// u_borderWidth: as a share of the circle's diameter.
// u_algorithm: 0 a steady border; 1 it is drawn clockwise over the effect's time; 2 it pulses once in each such time.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform float u_aspectRatio;
uniform float u_borderWidth;
uniform vec4 u_borderColor;
uniform int u_algorithm;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_progress;
varying float v_cycle;

const float fullTurn = 6.2831853;
const float softness = 0.01;

float borderStrength(vec2 offset) {
    if (u_algorithm == 1)
        return step(fract(atan(offset.x, offset.y) / fullTurn), v_progress);
    return u_algorithm == 2 ? 0.7 + 0.3 * cos(v_cycle * fullTurn) : 1.0;
}

void main() {
    vec2 offset = (v_local - 0.5) * vec2(u_aspectRatio, 1.0) / min(u_aspectRatio, 1.0);
    float depth = 0.5 - length(offset);
    float border = (1.0 - smoothstep(u_borderWidth - softness, u_borderWidth, depth)) * borderStrength(offset);
    vec4 color = mix(texture2D(u_texture, v_texCoord), vec4(u_borderColor.rgb, 1.0), border * u_borderColor.a);
    gl_FragColor = color * smoothstep(0.0, softness, depth) * v_color;
}
